# Run after a test binary is built (cmake -P): lists its tests and writes one CTest test per test
# suite, `<Suite>` running `--gtest_filter=<Suite>.*` in one process. A process per test paid the
# sanitized binary's start and exit (0.15 s) and every fixture's first loads again for each of
# ~500 tests; a suite's tests share them, and each still reports on its own in the output.
# Each runs through tests/run-entry.sh (its exit status and sanitizer reports count); suites
# that an entry of their own runs are left out.
#   -DTEST_EXECUTABLE=... -DCTEST_FILE=... -DWORKING_DIRECTORY=... -DTEST_ENVIRONMENT="A=1|B=2"
#   -DENTRY_RUNNER=tests/run-entry.sh -DSUITES_RUN_ELSEWHERE="SuiteA|SuiteB"
string(REPLACE "|" ";" environment "${TEST_ENVIRONMENT}")
string(REPLACE "|" ";" elsewhere "${SUITES_RUN_ELSEWHERE}")
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${rc}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
# Skipped only when every test of the suite skipped: the summary's passed count is 0 and the
# skipped list ends the output, with no failed list after it. (CTest's skip expression wins over
# the exit code, so a bare "0 tests passed" would call a failing suite skipped.) A skip beside
# passes leaves the suite passed, the skip shown in its output.
set(script "")
string(APPEND script [=[set(all_skipped "\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [0-9]+ tests?, listed below:\n(\\[  SKIPPED \\] [^\n]*\n)*$")]=] "\n")
foreach(line IN LISTS lines)
  # A suite line is "Suite." or "Prefix/Suite.  # TypeParam = ..."; test lines are indented.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(FIND elsewhere "${suite}" at)
    if(at GREATER -1)
      continue()
    endif()
    string(APPEND script
      "add_test([=[${suite}]=] [=[${ENTRY_RUNNER}]=] -- [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=]"
      " ENVIRONMENT [=[${environment}]=] SKIP_REGULAR_EXPRESSION \"\${all_skipped}\")\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
