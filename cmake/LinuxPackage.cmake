# The native Linux program as a Debian package: `cpack` in the native build folder writes it. The program
# goes to bin, its engine and mouse watcher to a folder of their own that the program's run path names.
set(hicolor ${CMAKE_BINARY_DIR}/linux/hicolor)
add_custom_command(OUTPUT ${hicolor}/256x256/apps/orvo-duzada.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${hicolor}
  COMMAND app-icon-hicolor ${hicolor}
  DEPENDS app-icon-hicolor COMMENT "Drawing the hicolor icons")
add_custom_target(linux_icons ALL DEPENDS ${hicolor}/256x256/apps/orvo-duzada.png)

set_target_properties(orvo_duzada PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/orvo-duzada")
install(TARGETS orvo_duzada RUNTIME DESTINATION bin)
install(TARGETS roriveder zuduvive LIBRARY DESTINATION lib/orvo-duzada)
install(FILES ${PROJECT_SOURCE_DIR}/src/app/orvo-duzada.desktop DESTINATION share/applications)
install(DIRECTORY ${hicolor}/ DESTINATION share/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvo-duzada)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop water under all windows")
set(CPACK_PACKAGE_DESCRIPTION "Keeps painting a rippling copy of a rectangle of the desktop under all windows: \
mouse ripples, an automatic wave and a mirror mode, set in a skinned settings window that lives in the tray.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvo Duzada <orvo-duzada@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# The system libraries the binaries link come out of the binaries themselves; our two are in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
