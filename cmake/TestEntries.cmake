# Every CTest entry runs its program through tests/run-entry.sh, which fails the entry when the
# program exits with another status than expected (0 unless STATUS says otherwise), its output
# does not match OUTPUT, or a sanitizer reported in any process it started; sanitized processes
# also get a memory ceiling there. (CTest's own PASS_REGULAR_EXPRESSION would ignore the status.)
#   starveil_entry(NAME name [STATUS n] [OUTPUT regex] COMMAND program args...)
# A directory that adds entries calls starveil_check_entries() once: at the end of the directory
# it fails the configuration for any test added by a bare add_test.
set(STARVEIL_ENTRY_RUNNER ${CMAKE_SOURCE_DIR}/tests/run-entry.sh)

function(starveil_entry)
  cmake_parse_arguments(E "" "NAME;STATUS;OUTPUT" "COMMAND" ${ARGN})
  set(checks)
  if(DEFINED E_STATUS)
    list(APPEND checks --status ${E_STATUS})
  endif()
  if(DEFINED E_OUTPUT)
    list(APPEND checks --output "${E_OUTPUT}")
  endif()
  add_test(NAME ${E_NAME} COMMAND ${STARVEIL_ENTRY_RUNNER} ${checks} -- ${E_COMMAND})
  set_property(TEST ${E_NAME} PROPERTY STARVEIL_ENTRY ON)
endfunction()

function(starveil_check_entries_now)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t IN LISTS tests)
    get_property(checked TEST ${t} PROPERTY STARVEIL_ENTRY)
    if(NOT checked)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: the test ${t} was added by a bare add_test; "
                          "add it with starveil_entry (cmake/TestEntries.cmake) so that its exit status "
                          "and sanitizer reports count")
    endif()
  endforeach()
endfunction()

macro(starveil_check_entries)
  cmake_language(DEFER CALL starveil_check_entries_now)
endmacro()
