# Installs Vortane as a desktop program (binary, menu entry, icons, software-centre metadata,
# manual page); the Debian package (debian/) installs the same files, the program in games/.
include(GNUInstallDirs)

# One id names the menu entry and the metadata, so software centres can join the two.
set(VORTANE_APP_ID io.github.vortane.Vortane)
# The icon keeps the program's own name: that is what the menu entry's Icon= asks the theme for.
set(VORTANE_ICON_NAME vortane)

install(TARGETS vortane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${VORTANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metadata names the release from the project's VERSION.
set(VORTANE_METAINFO ${PROJECT_BINARY_DIR}/${VORTANE_APP_ID}.metainfo.xml)
configure_file(packaging/${VORTANE_APP_ID}.metainfo.xml.in ${VORTANE_METAINFO} @ONLY)
install(FILES ${VORTANE_METAINFO}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${VORTANE_ICON_NAME}.png)
install(FILES assets/icon@2x.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
        RENAME ${VORTANE_ICON_NAME}.png)
# The manual page, compressed as Debian ships it: gzip -n leaves out the name and time that would
# make each build's file differ.
configure_file(packaging/vortane.6.in vortane.6 @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT vortane.6.gz
                   COMMAND ${GZIP} -9n -c vortane.6 > vortane.6.gz
                   DEPENDS ${PROJECT_BINARY_DIR}/vortane.6
                   WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
add_custom_target(vortane_documents ALL DEPENDS vortane.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/vortane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Registered from here rather than from tests/: the checks need the ids set above.
if(VORTANE_BUILD_TESTS)
  add_subdirectory(tests/packaging)
endif()
