# Registers a GoogleTest program's tests with CTest one suite to a process: `<prefix>.<Suite>` runs
# `--gtest_filter=<Suite>.*`, so that a sanitized program (whose every start costs about half a second
# of CPU) starts a few hundred times rather than once per case. The long cases run alone instead
# (`<prefix>.<Suite>.<Case>`, and out of their suite's process), each with a cost that makes CTest start
# them first, longest first, so that they spread over the cores rather than end the run. A failing
# suite's output names its failed cases.
#
# Run after each link of the program by `cmake -P` with PROGRAM, PREFIX, OUTPUT and LONG_CASES (the
# long cases' full names or long suites' names, longest first, separated by commas) set.
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND "${PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listing ERROR_VARIABLE errors
  RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${PROGRAM} failed (${status}):\n${listing}\n${errors}")
endif()

# A CMake string argument: nothing in it expands when CTest reads it.
function(quoted out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "$" "\\$" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" LONG_CASES "${LONG_CASES}")
list(LENGTH LONG_CASES long_count)
quoted(program "${PROGRAM}")
set(script "")
set(seen "")

# The suite that `suite` names, its short cases in one test and its long ones each in its own.
function(register suite short long)
  set(text "")
  foreach(case IN LISTS long)
    list(FIND LONG_CASES "${case}" rank)
    math(EXPR cost "1000 + ${long_count} - ${rank}")
    quoted(name "${PREFIX}.${case}")
    quoted(filter "--gtest_filter=${case}")
    string(APPEND text "add_test(${name} ${program} ${filter})\nset_tests_properties(${name} PROPERTIES COST ${cost})\n")
  endforeach()
  if(NOT short STREQUAL "")
    set(filter "--gtest_filter=${suite}.*")
    if(NOT long STREQUAL "")
      string(REPLACE ";" ":" apart "${long}")
      string(APPEND filter "-${apart}")
    endif()
    quoted(name "${PREFIX}.${suite}")
    quoted(filter "${filter}")
    string(APPEND text "add_test(${name} ${program} ${filter})\n")
    # A suite listed by its name alone is long as a whole (its fixture plays the long part).
    list(FIND LONG_CASES "${suite}" rank)
    if(rank GREATER -1)
      list(APPEND seen "${suite}")
      math(EXPR cost "1000 + ${long_count} - ${rank}")
      string(APPEND text "set_tests_properties(${name} PROPERTIES COST ${cost})\n")
    endif()
  endif()
  set(seen "${seen}" PARENT_SCOPE)
  set(script "${script}${text}" PARENT_SCOPE)
endfunction()

set(suite "")
set(short "")
set(long "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A value-parameterized or typed test's line ends in a comment naming its parameter.
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^  (.+)$")
    if(suite STREQUAL "")
      message(FATAL_ERROR "${PROGRAM} listed a case outside any suite: ${line}")
    endif()
    set(case "${suite}.${CMAKE_MATCH_1}")
    if(case IN_LIST LONG_CASES)
      list(APPEND long "${case}")
      list(APPEND seen "${case}")
    else()
      list(APPEND short "${case}")
    endif()
  elseif(line MATCHES "^([^ ].*)\\.$")
    # gtest_main's greeting precedes the listing; every suite's line ends in its dot.
    if(NOT suite STREQUAL "")
      register("${suite}" "${short}" "${long}")
    endif()
    set(suite "${CMAKE_MATCH_1}")
    set(short "")
    set(long "")
  endif()
endforeach()
if(suite STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} listed no tests:\n${listing}")
endif()
register("${suite}" "${short}" "${long}")

# A long case renamed or removed leaves the list too, or the case that follows it would lose its head start.
foreach(case IN LISTS LONG_CASES)
  if(NOT case IN_LIST seen)
    message(FATAL_ERROR "${PROGRAM} has no test ${case}, listed as long in tests/CMakeLists.txt")
  endif()
endforeach()
file(WRITE "${OUTPUT}.new" "${script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
