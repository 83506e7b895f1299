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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Brenik <vorlane@${VORLANE_MAKER_DOMAIN}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Overseas podcasts and YouTube with bilingual subtitles and AI Q&A")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The linker knows nothing of what is loaded on demand: FFmpeg, the web view's codecs, and the SVG reader of GTK's icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ca-certificates, libavformat59, libswresample4, gstreamer1.0-libav, gstreamer1.0-plugins-bad, librsvg2-common")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, gnome-keyring | libkf5wallet-bin")
include(CPack)
