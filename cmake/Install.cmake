# `cmake --install` gives an app that runs outside the build tree: its QML, fonts, icons and tables are
# compiled into the binary; the desktop entry and icon go where desktops look for them.
include(GNUInstallDirs)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/hoofnote.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/hoofnote.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
