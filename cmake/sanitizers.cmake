set(VORLANE_SANITIZE "" CACHE STRING "Sanitizers for our own code, such as `address,undefined` or `thread`. Use clang.")
set(VORLANE_BORROW_FROM "" CACHE PATH "An ordinary build folder: see cmake/borrowed.cmake.")
if(NOT VORLANE_SANITIZE)
  return()
endif()

# Compiling takes far longer than the tests run, so nothing is optimised.
target_compile_options(vorlane_options INTERFACE
  -fsanitize=${VORLANE_SANITIZE} -fno-sanitize-recover=all -O0 -g1)
target_compile_definitions(vorlane_options INTERFACE _GLIBCXX_ASSERTIONS)
target_link_options(vorlane_options INTERFACE -fsanitize=${VORLANE_SANITIZE})
