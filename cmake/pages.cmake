# Builds the page with Vite and turns it into the source file EMBEDDED_FILES.
set(EMBEDDED_FILES ${PROJECT_BINARY_DIR}/generated/embedded_files.cpp)
# The npm packages that the page is made of, for the copyright file.
set(PAGE_PACKAGES ${PROJECT_BINARY_DIR}/generated/page-packages.json)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS pages/src/* assets/*)
list(FILTER page_sources EXCLUDE REGEX "\\.test\\.tsx?$")

add_custom_command(
  OUTPUT ${EMBEDDED_FILES} ${PAGE_PACKAGES}
  COMMAND ${CMAKE_COMMAND} -E env VORLANE_MAKER_DOMAIN=${VORLANE_MAKER_DOMAIN} VORLANE_PAGE_PACKAGES=${PAGE_PACKAGES}
          ${NODE} node_modules/vite/bin/vite.js build pages --outDir ${PROJECT_BINARY_DIR}/pages --logLevel warn
  COMMAND ${NODE} tools/embed-files.mjs ${PROJECT_BINARY_DIR}/pages ${WINDOW_ICON} ${EMBEDDED_FILES}
  DEPENDS ${page_sources} ${WINDOW_ICON} pages/index.html pages/vite.config.ts package-lock.json tools/embed-files.mjs
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building the pages"
  VERBATIM)

add_library(vorlane_embedded_files STATIC ${EMBEDDED_FILES})
target_include_directories(vorlane_embedded_files PRIVATE src)
