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
    "A single-player five-card-draw video-poker machine with one fixed paytable,
Japanese hand names and English captions.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vortane developers <vortane@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the libraries the binary links: Qt 6. The font is loaded by family name,
# libcanberra at the first bell and its PulseAudio backend as a module, all at run time, so no
# linker can see that the table needs them. libcanberra's package is the one that ships it here,
# under the name this release gives it, as dpkg-shlibdeps would name it. The bell's sound comes
# from the freedesktop sound theme unless the user's own theme has one.
set(VORTANE_DEPENDS fonts-ipafont-gothic)
get_target_property(VORTANE_LOADED_LIBRARIES vortane_desktop VORTANE_LOADED_LIBRARIES)
foreach(library IN LISTS VORTANE_LOADED_LIBRARIES)
  execute_process(COMMAND dpkg-query --search "*/${library}" OUTPUT_VARIABLE owners ERROR_QUIET)
  string(REGEX MATCH "^[^:,]+" owner "${owners}")
  if(owner STREQUAL "")
    message(WARNING "No installed package ships ${library}: the package cannot depend on it.")
  else()
    list(APPEND VORTANE_DEPENDS ${owner})
  endif()
endforeach()
list(APPEND VORTANE_DEPENDS libcanberra-pulse)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN VORTANE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS sound-theme-freedesktop)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/RequireDebianTools.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/MoveGameToGames.cmake)
set(CPACK_VORTANE_BINDIR ${CMAKE_INSTALL_BINDIR})

# The manual page and the changelog, compressed as Debian ships them: gzip -n leaves out the name
# and time that would make each build's file differ. The package is made from our own tree, with
# no Debian revision of its own, so Debian counts it native and its changelog is changelog.gz.
configure_file(packaging/vortane.6.in vortane.6 @ONLY)
configure_file(packaging/changelog.in changelog @ONLY)
find_program(GZIP gzip REQUIRED)
foreach(document vortane.6 changelog)
  add_custom_command(OUTPUT ${document}.gz
                     COMMAND ${GZIP} -9n -c ${document} > ${document}.gz
                     DEPENDS ${PROJECT_BINARY_DIR}/${document}
                     WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endforeach()
add_custom_target(vortane_documents ALL DEPENDS vortane.6.gz changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/vortane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vortane)
include(CPack)

# Registered from here rather than from tests/: the checks need the ids set above.
if(VORTANE_BUILD_TESTS)
  add_subdirectory(tests/packaging)
endif()
