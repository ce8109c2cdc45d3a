# Installs Vortane as a desktop program (binary, menu entry, icons, software-centre metadata)
# and describes its Debian package for `cpack -G DEB`.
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
# Where Debian looks for a package's licence.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vortane RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortane)
set(CPACK_PACKAGE_VENDOR "The Vortane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Five-card-draw video poker for one player")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player five-card-draw video-poker machine with one fixed paytable, Japanese hand
names and English captions.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vortane developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the libraries the binary links: Qt 6 and libcanberra. The font is loaded
# by family name and libcanberra's PulseAudio backend as a module, both at run time, so no linker
# can see that the table needs them. The bell's sound comes from the freedesktop sound theme
# unless the user's own theme has one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, libcanberra-pulse")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS sound-theme-freedesktop)
include(CPack)

# Registered from here rather than from tests/: the checks need the ids set above.
if(VORTANE_BUILD_TESTS)
  add_subdirectory(tests/packaging)
endif()
