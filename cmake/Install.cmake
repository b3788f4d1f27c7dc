# How Starveil installs as a Linux game: `cmake --install <tree> --prefix P` (and CPack's .deb).
#   P/games/starveil, P/games/starveil-headless   games go to games/, as Debian's policy has it
#   P/share/starveil/                             the baked and hand-written resources
#   P/share/applications/<id>.desktop             the menu entry, its Exec naming P/games
#   P/share/icons/hicolor/NxN/apps/<id>.png       the baked icon at 48, 64, 128 and 256 pixels
#   P/share/metainfo/<id>.metainfo.xml            what the software centre shows
#   P/share/man/man6/starveil.6.gz, starveil-headless.6.gz
#   P/share/doc/starveil/                         copyright, changelog, screenshots
# The binaries find share/starveil relative to themselves, so any prefix works.
set(STARVEIL_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging/linux)
set(STARVEIL_GZIP_DIR ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS starveil starveil-headless RUNTIME DESTINATION games)
# The desktop icons and the stamp are the baker's, not the game's.
install(DIRECTORY ${STARVEIL_RESOURCE_DIR}/ DESTINATION share/starveil
  PATTERN ".baked.stamp" EXCLUDE
  PATTERN "desktop" EXCLUDE)

foreach(size 48 64 128 256)
  install(FILES ${STARVEIL_RESOURCE_DIR}/desktop/icon_${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${STARVEIL_DESKTOP_ID}.png)
endforeach()
install(FILES ${STARVEIL_PACKAGING_DIR}/${STARVEIL_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo)

# The menu entry names the installed binary by its full path, known only at install time.
install(CODE "
  file(READ \"${STARVEIL_PACKAGING_DIR}/${STARVEIL_DESKTOP_ID}.desktop\" entry)
  string(REPLACE \"Exec=starveil\" \"Exec=\${CMAKE_INSTALL_PREFIX}/games/starveil\" entry \"\${entry}\")
  set(dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications\")
  file(MAKE_DIRECTORY \"\${dest}\")
  file(WRITE \"\${dest}/${STARVEIL_DESKTOP_ID}.desktop\" \"\${entry}\")
  message(STATUS \"Installing: \${dest}/${STARVEIL_DESKTOP_ID}.desktop\")
")

# Man pages and the changelog go compressed, without a time stamp, so a package is reproducible.
set(gzipped)
foreach(f starveil.6 starveil-headless.6 changelog)
  add_custom_command(OUTPUT ${STARVEIL_GZIP_DIR}/${f}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${STARVEIL_GZIP_DIR}
    COMMAND gzip -9 -n -c ${STARVEIL_PACKAGING_DIR}/${f} > ${STARVEIL_GZIP_DIR}/${f}.gz
    DEPENDS ${STARVEIL_PACKAGING_DIR}/${f} VERBATIM)
  list(APPEND gzipped ${STARVEIL_GZIP_DIR}/${f}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${gzipped})
install(FILES ${STARVEIL_GZIP_DIR}/starveil.6.gz ${STARVEIL_GZIP_DIR}/starveil-headless.6.gz
  DESTINATION share/man/man6)
install(FILES ${STARVEIL_PACKAGING_DIR}/copyright ${STARVEIL_GZIP_DIR}/changelog.gz
  DESTINATION share/doc/starveil)
install(DIRECTORY ${STARVEIL_PACKAGING_DIR}/screenshots DESTINATION share/doc/starveil)

# The .deb: `cpack -G DEB` in a tree configured with the prefix /usr (./package.sh does it all).
set(CPACK_PACKAGE_NAME starveil)
set(CPACK_PACKAGE_VENDOR "The Starveil developers")
set(CPACK_PACKAGE_CONTACT "The Starveil developers <developers@starveil.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics chain puzzle under the twelve star signs")
set(CPACK_PACKAGE_DESCRIPTION "Coloured starbeads fall into a container whose outline changes from level
to level; touch a bead to select every bead of its colour connected to it,
release to crush the group. Levels are played against moves or the clock
on a zodiac map of 364 levels, with frozen beads, goods, pets, black holes
and four props bought with dragon eggs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://starveil.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are found through fontconfig at run time, so shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-dejavu-core, fonts-wqy-microhei, fonts-comfortaa, fonts-lobster")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
