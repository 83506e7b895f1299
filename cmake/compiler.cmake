if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# For our own code only.
add_library(vorlane_options INTERFACE)
target_compile_options(vorlane_options INTERFACE
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror -fstack-protector-strong
  -Wno-missing-field-initializers # Designated initializers leave fields out on purpose.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> # g++ 12 raises it falsely inside std::string.
  $<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations> # clang 19 raises it inside std::stable_sort.
)
# A JSON value becomes a C++ value only where the code says so.
target_compile_definitions(vorlane_options INTERFACE JSON_USE_IMPLICIT_CONVERSIONS=0)
target_link_options(vorlane_options INTERFACE -Wl,--as-needed)
