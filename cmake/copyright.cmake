# Writes the package's copyright file from the licences of what the program is built of.
set(COPYRIGHT ${PROJECT_BINARY_DIR}/generated/copyright)
set(whisper_package ${PROJECT_BINARY_DIR}/_deps/whisper-src)

# The notices in the sources of whisper.cpp that are compiled, and only those.
set(whisper_files)
foreach(library whisper ggml-base ggml-cpu)
  get_target_property(folder ${library} SOURCE_DIR)
  get_target_property(sources ${library} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
      list(APPEND whisper_files ${source})
    endif()
  endforeach()
endforeach()
list(JOIN whisper_files "\n" whisper_list)
set(whisper_sources ${PROJECT_BINARY_DIR}/generated/whisper-sources.txt)
file(GENERATE OUTPUT ${whisper_sources} CONTENT "${whisper_list}\n")

add_custom_command(
  OUTPUT ${COPYRIGHT}
  COMMAND ${NODE} tools/copyright.mjs ${PAGE_PACKAGES} ${whisper_package} ${whisper_sources} ${COPYRIGHT}
  DEPENDS tools/copyright.mjs ${PAGE_PACKAGES} ${whisper_sources} package-lock.json
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)
