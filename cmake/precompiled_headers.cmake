# Precompiled headers: the heavy headers that nearly every file of the engine and the application reads
# (the JSON library, fmt and the standard containers) are compiled once, for the engine, and every target
# built on the engine with the same flags reads that one compiled header. The test programs have their
# own (GoogleTest as well), compiled once for engine_tests and read by app_tests.
#
# A compiled header serves a target whose own compile definitions (the application's ASIO_STANDALONE,
# BT_VERSION, a test file's folder) appear in none of these headers; gcc checks the rest of its flags and
# parses the headers afresh when they differ (-Winvalid-pch says so).

option(BT_PRECOMPILED_HEADERS "Compile the common heavy headers once per build tree" ON)

set(BT_COMMON_HEADERS <nlohmann/json.hpp> <fmt/format.h> <algorithm> <cstdint> <functional> <map>
  <memory> <optional> <string> <string_view> <unordered_map> <utility> <vector>)
set(BT_TEST_HEADERS <gtest/gtest.h> ${BT_COMMON_HEADERS})

# Compiles `headers` once for `target`.
function(bt_precompile target)
  if(BT_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# `target` reads the compiled header of `from`.
function(bt_precompile_reuse target from)
  if(BT_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
