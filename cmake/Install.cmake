# How Starveil installs as a Linux game: `cmake --install <tree> --prefix P` (and CPack's .debs).
#   P/games/starveil                              the game (component game: package starveil)
#   P/games/starveil-headless                     the driver and bot (tools: starveil-tools)
#   P/share/starveil/                             the baked and hand-written resources, and the
#                                                 window's icon (data: starveil-data, all archs)
#   P/share/applications/<id>.desktop             the menu entry, its Exec naming P/games
#   P/share/icons/hicolor/NxN/apps/<id>.png       the baked icon at 48, 64, 128 and 256 pixels
#   P/share/metainfo/<id>.metainfo.xml            what the software centre shows
#   P/share/man/man6/starveil.6.gz, starveil-headless.6.gz
#   P/share/doc/<package>/                        copyright, changelog (screenshots: starveil)
# The binaries find share/starveil relative to themselves, so any prefix works; the menu entry
# names the prefix the tree was configured with.
set(STARVEIL_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging/linux)
set(STARVEIL_GZIP_DIR ${CMAKE_BINARY_DIR}/packaging)

# Every folder an install makes is 755, whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS starveil RUNTIME DESTINATION games COMPONENT game)
install(TARGETS starveil-headless RUNTIME DESTINATION games COMPONENT tools)
# The desktop icons, the map's medallion list and the stamp are the baker's, not the game's.
install(DIRECTORY ${STARVEIL_RESOURCE_DIR}/ DESTINATION share/starveil COMPONENT data
  PATTERN ".baked.stamp" EXCLUDE
  PATTERN "level_points.txt" EXCLUDE
  PATTERN "desktop" EXCLUDE)
# The one the window shows as its own icon.
install(FILES ${STARVEIL_RESOURCE_DIR}/desktop/icon_64.png DESTINATION share/starveil/desktop COMPONENT data)

foreach(size 48 64 128 256)
  install(FILES ${STARVEIL_RESOURCE_DIR}/desktop/icon_${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${STARVEIL_DESKTOP_ID}.png COMPONENT game)
endforeach()
install(FILES ${STARVEIL_PACKAGING_DIR}/${STARVEIL_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo
  COMPONENT game)

# The menu entry names the installed binary by its full path, fixed when the tree is configured.
set(STARVEIL_INSTALLED_GAME ${CMAKE_INSTALL_PREFIX}/games/starveil)
configure_file(${STARVEIL_PACKAGING_DIR}/${STARVEIL_DESKTOP_ID}.desktop.in
  ${STARVEIL_GZIP_DIR}/${STARVEIL_DESKTOP_ID}.desktop @ONLY)
install(FILES ${STARVEIL_GZIP_DIR}/${STARVEIL_DESKTOP_ID}.desktop DESTINATION share/applications
  COMPONENT game)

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
install(FILES ${STARVEIL_GZIP_DIR}/starveil.6.gz DESTINATION share/man/man6 COMPONENT game)
install(FILES ${STARVEIL_GZIP_DIR}/starveil-headless.6.gz DESTINATION share/man/man6 COMPONENT tools)
# Each package carries its own copyright and changelog, as Debian asks.
foreach(pair game:starveil data:starveil-data tools:starveil-tools)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${STARVEIL_PACKAGING_DIR}/copyright ${STARVEIL_GZIP_DIR}/changelog.gz
    DESTINATION share/doc/${package} COMPONENT ${component})
endforeach()
install(DIRECTORY ${STARVEIL_PACKAGING_DIR}/screenshots DESTINATION share/doc/starveil COMPONENT game)

# The .debs: `cpack -G DEB` in a tree configured with the prefix /usr (./package.sh does it all).
set(CPACK_PACKAGE_NAME starveil)
set(CPACK_PACKAGE_VENDOR "The Starveil developers")
set(CPACK_PACKAGE_CONTACT "The Starveil developers <developers@starveil.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://starveil.example/")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(STARVEIL_DEB_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_GAME_PACKAGE_NAME starveil)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "starveil-data (= ${STARVEIL_DEB_VERSION})")
# The rate link opens the software centre through xdg-open.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_GAME_DESCRIPTION "physics chain puzzle under the twelve star signs
Coloured starbeads fall into a container whose outline changes from level
to level; touch a bead to select every bead of its colour connected to it,
release to crush the group. Levels are played against moves or the clock
on a zodiac map of 364 levels, with frozen beads, goods, pets, black holes
and four props bought with dragon eggs.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME starveil-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# The fonts are found through fontconfig at run time, named by the data's font table.
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS
  "fontconfig, fonts-dejavu-core, fonts-wqy-microhei, fonts-comfortaa, fonts-lobster")
set(CPACK_DEBIAN_DATA_DESCRIPTION "physics chain puzzle under the twelve star signs - data
The pictures, sounds, layouts and the 364 levels of Starveil, a physics
chain puzzle game. They are the same on every architecture.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME starveil-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "starveil-data (= ${STARVEIL_DEB_VERSION})")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "physics chain puzzle under the twelve star signs - headless driver
starveil-headless runs the Starveil game without a window: it answers a
script of commands with JSON lines and plays levels by itself with a bot,
for tests, level design and bug reports.")
include(CPack)
