#pragma once
// Save databases for tests: a file built to any schema version, and a small world to fill it.

#include <cstdint>
#include <filesystem>

#include "app/db/connection.hpp"

namespace bt::test {

// A save file at `path` brought to schema `version` only, with the pragmas of play set.
db::Connection save_at_version(const std::filesystem::path& path, std::int64_t version);

// The game row (year 2030), conferences 1 and 2, programs 1 (in conference 1) and 2 (in 2), and
// players 1 and 2 of program 1 and 3 of program 2. Uses only columns every schema version has.
void insert_small_world(db::Connection& connection);

// A private in-memory database at the current schema with foreign keys on, and optionally the game
// row of a new save (name "Test", year 2027, phase preseason) with the given seed.
db::Connection memory_save();
db::Connection memory_save_with_game(std::int64_t seed);

}  // namespace bt::test
