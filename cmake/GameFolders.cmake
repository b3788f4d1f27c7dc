# game_folder(NAME DIRS dir... DEPS dep...): one library of the game made of the folders DIRS
# under Classes/ (through starveil_module). Each game folder may include only its own headers
# and those of the game libraries it depends on (transitively); game_folder_check() turns that
# rule into a build step, so an include that reaches up fails the build, naming file and line.
function(game_folder name)
  cmake_parse_arguments(G "" "" "DIRS;DEPS" ${ARGN})
  set(dirs)
  foreach(d ${G_DIRS})
    list(APPEND dirs Classes/${d})
  endforeach()
  starveil_module(${name} DIRS ${dirs} DEPS ${G_DEPS})
  set(allowed ${G_DIRS})
  foreach(dep ${G_DEPS})
    get_property(dep_allowed GLOBAL PROPERTY GAME_FOLDER_ALLOWED_${dep})
    list(APPEND allowed ${dep_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY GAME_FOLDER_ALLOWED_${name} ${allowed})
  set_property(GLOBAL APPEND PROPERTY GAME_FOLDER_LIBS ${name})
  foreach(d ${G_DIRS})
    list(JOIN allowed "," allowed_text)
    set_property(GLOBAL APPEND PROPERTY GAME_FOLDER_RULES "${d}=${allowed_text}")
  endforeach()
endfunction()

# After every game_folder(): writes the rules file and the check every game library waits for.
function(game_folder_check)
  get_property(rules GLOBAL PROPERTY GAME_FOLDER_RULES)
  get_property(libs GLOBAL PROPERTY GAME_FOLDER_LIBS)
  set(rules_file ${CMAKE_BINARY_DIR}/game_folder_rules.txt)
  list(JOIN rules "\n" rules_text)
  file(WRITE ${rules_file} "${rules_text}\n")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Classes/*.h ${CMAKE_SOURCE_DIR}/Classes/*.cpp
       ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/engine/*.cpp
       ${CMAKE_SOURCE_DIR}/host/*.h ${CMAKE_SOURCE_DIR}/host/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/game_folder_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/Classes -DRULES=${rules_file}
            "-DLOWER_DIRS=${CMAKE_SOURCE_DIR}/engine\;${CMAKE_SOURCE_DIR}/host"
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckFolderIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${rules_file} ${CMAKE_SOURCE_DIR}/cmake/CheckFolderIncludes.cmake
    COMMENT "Checking that the game's folders include only the folders below them")
  add_custom_target(game_folder_check DEPENDS ${stamp})
  foreach(lib ${libs})
    get_target_property(type ${lib} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${lib} game_folder_check)
    endif()
  endforeach()
endfunction()
