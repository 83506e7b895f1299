# Takes what is not worth building twice from a finished ordinary build: the pages, whisper.cpp and the product.
add_library(vorlane_embedded_files STATIC IMPORTED)
set_target_properties(vorlane_embedded_files PROPERTIES
  IMPORTED_LOCATION ${VORLANE_BORROW_FROM}/libvorlane_embedded_files.a)

load_cache(${VORLANE_BORROW_FROM} READ_WITH_PREFIX "" VORLANE_AVX2)
set(whisper_sources ${VORLANE_BORROW_FROM}/_deps/whisper-src/cpp/whisper.cpp)
file(GLOB_RECURSE whisper_archives ${VORLANE_BORROW_FROM}/_deps/whisper-build/*.a)
add_library(whisper INTERFACE IMPORTED)
target_include_directories(whisper INTERFACE ${whisper_sources}/include ${whisper_sources}/ggml/include)
target_link_libraries(whisper INTERFACE "$<LINK_GROUP:RESCAN,${whisper_archives}>" gomp)

add_executable(product IMPORTED)
set_target_properties(product PROPERTIES IMPORTED_LOCATION ${VORLANE_BORROW_FROM}/vorlane)
