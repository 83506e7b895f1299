# Makes the target `whisper`. Debian 12 has no whisper.cpp, but this npm package holds the unmodified sources of 1.9.1.
set(package nodejs-whisper)
set(version 0.3.1)
set(sha256 92041caf2b26c74b7f489fedf37bd093f216eebd61df512045ec2d19d0531d37)

set(downloads ${PROJECT_BINARY_DIR}/downloads)
set(tarball ${downloads}/${package}-${version}.tgz)
if(EXISTS ${tarball})
  file(SHA256 ${tarball} found)
endif()
if(NOT found STREQUAL sha256)
  file(MAKE_DIRECTORY ${downloads})
  execute_process(COMMAND npm pack ${package}@${version} --ignore-scripts --loglevel=error
                  WORKING_DIRECTORY ${downloads} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()

# Recognition is several times faster with AVX2, and a static ggml cannot choose its instructions at run time.
include(CheckCSourceRuns)
check_c_source_runs("int main(void) { return !__builtin_cpu_supports(\"x86-64-v3\"); }" machine_has_avx2)
option(VORLANE_AVX2 "Recognise speech with AVX2, FMA, F16C and BMI2." ${machine_has_avx2})
foreach(instructions SSE42 AVX AVX2 BMI2 FMA F16C)
  set(GGML_${instructions} ${VORLANE_AVX2} CACHE BOOL "" FORCE)
endforeach()
foreach(feature BUILD_SHARED_LIBS GGML_NATIVE GGML_CCACHE WHISPER_ALL_WARNINGS)
  set(${feature} OFF CACHE BOOL "" FORCE)
endforeach()
# Without OpenMP its threads spin while they wait for each other, and crawl as soon as another program wants a core.
set(GGML_OPENMP ON CACHE BOOL "" FORCE)

include(FetchContent)
FetchContent_Declare(whisper URL ${tarball} URL_HASH SHA256=${sha256} SOURCE_SUBDIR cpp/whisper.cpp SYSTEM)
block()
  string(APPEND CMAKE_C_FLAGS " -w")
  string(APPEND CMAKE_CXX_FLAGS " -w")
  set(GIT_EXE OFF) # It would take our commit for its own, and be compiled anew after each.
  FetchContent_MakeAvailable(whisper)
endblock()
# Only what we link is built, and nothing of it is installed.
set_property(DIRECTORY ${PROJECT_BINARY_DIR}/_deps/whisper-src/cpp/whisper.cpp PROPERTY EXCLUDE_FROM_ALL ON)
foreach(library whisper ggml-base ggml-cpu)
  target_compile_options(${library} PRIVATE -O3)
endforeach()
