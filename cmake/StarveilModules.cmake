# starveil_module(NAME DIR... DEPS ...): a static library made of every .cpp under the given
# folders (non-recursive), so adding a source file needs no CMake edit.
function(starveil_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${M_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# starveil_test(NAME DIR [RECURSE] DEPS ... [SUITES_RUN_ELSEWHERE ...]): one GoogleTest binary
# from every .cpp in tests/DIR (and its sub-folders with RECURSE), each test suite registered with
# CTest (but those an entry of their own runs). Tests run with the build's resources folder at
# hand, through tests/run-entry.sh.
function(starveil_test name dir)
  cmake_parse_arguments(T "RECURSE" "" "DEPS;SUITES_RUN_ELSEWHERE" ${ARGN})
  if(T_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(TARGET starveil_test_pch)
    target_precompile_headers(${name} REUSE_FROM starveil_test_pch)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    STARVEIL_RESOURCE_DIR="${STARVEIL_RESOURCE_DIR}"
    STARVEIL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    STARVEIL_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    STARVEIL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # One CTest test per test suite (cmake/GTestSuites.cmake), listed each time the binary is built.
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  string(JOIN "|" elsewhere ${T_SUITES_RUN_ELSEWHERE})
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DTEST_EXECUTABLE=$<TARGET_FILE:${name}> -DCTEST_FILE=${ctest_file}
            -DWORKING_DIRECTORY=${CMAKE_BINARY_DIR} -DENTRY_RUNNER=${CMAKE_SOURCE_DIR}/tests/run-entry.sh
            "-DSUITES_RUN_ELSEWHERE=${elsewhere}"
            "-DTEST_ENVIRONMENT=SDL_VIDEODRIVER=offscreen|SDL_RENDER_DRIVER=software|SDL_AUDIODRIVER=dummy|ASAN_OPTIONS=detect_leaks=1"
            -P ${CMAKE_SOURCE_DIR}/cmake/GTestSuites.cmake
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake
    "if(EXISTS [=[${ctest_file}]=])\n  include([=[${ctest_file}]=])\nelse()\n  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
endfunction()
