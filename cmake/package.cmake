# What `cmake --install` installs, and the Debian package that `cpack` makes of it.
include(GNUInstallDirs)

install(TARGETS vorlane)
install(FILES assets/vorlane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${LOGO} DESTINATION ${icon_theme}/scalable/apps RENAME vorlane.svg)
foreach(size ${ICON_SIZES})
  install(FILES ${PROJECT_BINARY_DIR}/generated/icon-${size}.png DESTINATION ${icon_theme}/${size}x${size}/apps
          RENAME vorlane.png)
endforeach()
add_custom_target(icons DEPENDS ${ICONS})
add_dependencies(vorlane icons)

# The changelog's latest entry is the release: its version must be this one, and its date dates the others.
set(package_documents ${PROJECT_SOURCE_DIR}/docs/package)
set(documents ${PROJECT_BINARY_DIR}/generated/package)
file(STRINGS ${package_documents}/changelog changelog_lines)
list(GET changelog_lines 0 heading)
if(NOT heading MATCHES "^vorlane \\(${PROJECT_VERSION}-1\\)")
  message(FATAL_ERROR "The first entry of docs/package/changelog is not this version's")
endif()
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 trailer)
string(REGEX REPLACE ".*>  " "" released "${trailer}")
execute_process(COMMAND date --utc --date=${released} +%F OUTPUT_VARIABLE RELEASE_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

foreach(document changelog vorlane.1 ai.brenik.vorlane.metainfo.xml)
  configure_file(${package_documents}/${document} ${documents}/${document} @ONLY)
endforeach()
# Debian keeps manual pages and changelogs compressed, and without a time stamp, so that a rebuild is the same.
foreach(document changelog vorlane.1)
  add_custom_command(OUTPUT ${documents}/${document}.gz
                     COMMAND gzip --no-name --best --keep --force ${documents}/${document}
                     DEPENDS ${documents}/${document} VERBATIM)
endforeach()
add_custom_target(package_documents DEPENDS ${documents}/changelog.gz ${documents}/vorlane.1.gz)
add_dependencies(vorlane package_documents)
if(VORLANE_BORROW_FROM)
  set(COPYRIGHT ${VORLANE_BORROW_FROM}/generated/copyright)
else()
  include(cmake/copyright.cmake)
  add_custom_target(copyright DEPENDS ${COPYRIGHT})
  add_dependencies(package_documents copyright)
endif()

set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/vorlane)
install(FILES ${COPYRIGHT} DESTINATION ${doc_folder})
install(FILES ${documents}/changelog.gz DESTINATION ${doc_folder} RENAME changelog.Debian.gz)
install(FILES ${documents}/vorlane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${documents}/ai.brenik.vorlane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${package_documents}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vorlane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Brenik <vorlane@${VORLANE_MAKER_DOMAIN}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Overseas podcasts and YouTube with bilingual subtitles and AI Q&A")
file(READ ${package_documents}/description CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The linker knows nothing of what is loaded on demand: FFmpeg, the web view's codecs, and the SVG reader of GTK's icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ca-certificates, libavformat59, libswresample4, gstreamer1.0-libav, gstreamer1.0-plugins-bad, librsvg2-common")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, gnome-keyring | libkf5wallet-bin")
include(CPack)
