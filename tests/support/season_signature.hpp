#pragma once
// The season signature: a 64-bit FNV-1a hash (the games' fingerprint of the engine tests) of every
// stored game of a year: each row of `games` and of its batting and pitching lines, every column, in
// key order. A change that should not alter play keeps it; a change that alters play says so in its
// commit message. The same hash of any query's rows fingerprints a whole table.

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>

#include "app/db/connection.hpp"
#include "tests/engine/sim/game/result_hash.hpp"

namespace bt::test {

// A column's storage class, then its value; text and blobs by their length, then eight bytes a word.
inline void add_value(ResultHash& hash, const bt::db::Value& value) {
    hash.add(std::uint64_t{value.index()});
    const auto add_bytes = [&](const auto& bytes) {
        hash.add(std::uint64_t{bytes.size()});
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            std::uint64_t word = 0;
            for (std::size_t j = 0; j < std::min<std::size_t>(8, bytes.size() - i); ++j) {
                word |= std::uint64_t{static_cast<std::uint8_t>(bytes[i + j])} << (8 * j);
            }
            hash.add(word);
        }
    };
    if (const auto* i = std::get_if<std::int64_t>(&value)) hash.add(static_cast<std::uint64_t>(*i));
    if (const auto* d = std::get_if<double>(&value)) hash.add(*d);
    if (const auto* s = std::get_if<std::string>(&value)) add_bytes(*s);
    if (const auto* b = std::get_if<bt::db::Blob>(&value)) add_bytes(*b);
}

// Every value of every row `sql` answers, in its order: the query fixes the order (a full ORDER BY).
template <typename... Params>
std::uint64_t rows_hash(bt::db::Connection& connection, const std::string& sql, const Params&... params) {
    ResultHash hash;
    for (const bt::db::Row& row : connection.query(sql, params...)) {
        for (const bt::db::Value& value : row.values()) add_value(hash, value);
    }
    return hash.value();
}

inline std::uint64_t season_signature(bt::db::Connection& connection, std::int64_t year) {
    ResultHash hash;
    for (const char* sql : {
             "SELECT * FROM games WHERE year = ?1 ORDER BY id",
             "SELECT l.* FROM batting_lines l JOIN games g ON g.id = l.game_id WHERE g.year = ?1 "
             "ORDER BY l.game_id, l.player_id",
             "SELECT l.* FROM pitching_lines l JOIN games g ON g.id = l.game_id WHERE g.year = ?1 "
             "ORDER BY l.game_id, l.player_id",
         }) {
        for (const bt::db::Row& row : connection.query(sql, year)) {
            for (const bt::db::Value& value : row.values()) add_value(hash, value);
        }
    }
    return hash.value();
}

}  // namespace bt::test
