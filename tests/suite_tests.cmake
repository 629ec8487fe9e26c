# Registers a GoogleTest program's tests with CTest a few suites to a process: consecutive suites of the
# listing are gathered into one test until it holds BATCH_CASES cases or more, `<prefix>.<Suite>` for a
# suite alone and `<prefix>.<First>..<Last>` for several, which runs `--gtest_filter=<First>.*:...:<Last>.*`.
# A sanitized program costs a few tenths of a second of CPU to start and to check for leaks at its exit,
# far more than most suites take, so it starts about a hundred times rather than once per suite. The long
# cases run alone instead (`<prefix>.<Suite>.<Case>`, and out of their suite's process), each with a cost
# that makes CTest start them first, longest first, so that they spread over the cores rather than end
# the run; a suite listed among them by its name runs alone, early, as a whole. A failing test's output
# names its failed cases.
#
# Run after each link of the program by `cmake -P` with PROGRAM, PREFIX, OUTPUT, LONG_CASES (the long
# cases' full names or long suites' names, longest first, separated by commas) and BATCH_CASES (1 or
# unset: every suite a test of its own) set.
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
if(NOT BATCH_CASES)
  set(BATCH_CASES 1)
endif()
quoted(program "${PROGRAM}")
set(script "")
set(seen "")
# The batch being gathered: its suites, the long cases its filter leaves out and its count of cases.
set(batch "")
set(batch_apart "")
set(batch_cases 0)

# The test of `suites` (their long cases, `apart`, left out), with `cost` when it is not empty.
function(add_suites_test suites apart cost)
  list(GET suites 0 first)
  list(GET suites -1 last)
  set(name "${PREFIX}.${first}")
  if(NOT first STREQUAL last)
    string(APPEND name "..${last}")
  endif()
  list(TRANSFORM suites APPEND ".*")
  string(REPLACE ";" ":" filter "--gtest_filter=${suites}")
  if(NOT apart STREQUAL "")
    string(REPLACE ";" ":" apart "${apart}")
    string(APPEND filter "-${apart}")
  endif()
  quoted(name "${name}")
  quoted(filter "${filter}")
  string(APPEND script "add_test(${name} ${program} ${filter})\n")
  if(NOT cost STREQUAL "")
    string(APPEND script "set_tests_properties(${name} PROPERTIES COST ${cost})\n")
  endif()
  set(script "${script}" PARENT_SCOPE)
endfunction()

# The batch's test, and an empty batch.
macro(flush_batch)
  if(NOT batch STREQUAL "")
    add_suites_test("${batch}" "${batch_apart}" "")
  endif()
  set(batch "")
  set(batch_apart "")
  set(batch_cases 0)
endmacro()

# The suite that `suite` names, its short cases gathered into the batch and its long ones each a test.
function(register suite short long)
  foreach(case IN LISTS long)
    list(FIND LONG_CASES "${case}" rank)
    math(EXPR cost "1000 + ${long_count} - ${rank}")
    quoted(name "${PREFIX}.${case}")
    quoted(filter "--gtest_filter=${case}")
    string(APPEND script "add_test(${name} ${program} ${filter})\nset_tests_properties(${name} PROPERTIES COST ${cost})\n")
  endforeach()
  if(NOT short STREQUAL "")
    # A suite listed by its name alone is long as a whole (its fixture plays the long part).
    list(FIND LONG_CASES "${suite}" rank)
    if(rank GREATER -1)
      list(APPEND seen "${suite}")
      math(EXPR cost "1000 + ${long_count} - ${rank}")
      add_suites_test("${suite}" "${long}" "${cost}")
    else()
      list(APPEND batch "${suite}")
      list(APPEND batch_apart ${long})
      list(LENGTH short count)
      math(EXPR batch_cases "${batch_cases} + ${count}")
      if(batch_cases GREATER_EQUAL BATCH_CASES)
        flush_batch()
      endif()
    endif()
  endif()
  foreach(variable IN ITEMS script seen batch batch_apart batch_cases)
    set(${variable} "${${variable}}" PARENT_SCOPE)
  endforeach()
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
flush_batch()

# A long case renamed or removed leaves the list too, or the case that follows it would lose its head start.
foreach(case IN LISTS LONG_CASES)
  if(NOT case IN_LIST seen)
    message(FATAL_ERROR "${PROGRAM} has no test ${case}, listed as long in tests/CMakeLists.txt")
  endif()
endforeach()
file(WRITE "${OUTPUT}.new" "${script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
