# Run by cpack on the package's files before it packs them. Debian keeps games in /usr/games; an
# install of one's own keeps the program in bin/, which is on the PATH of every user.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/${CPACK_VORTANE_BINDIR}/vortane ${staged}/games/vortane)
file(REMOVE_RECURSE ${staged}/${CPACK_VORTANE_BINDIR})
