#pragma once
// A program's recruiting class standing through a signing wave, read from the save, and its JSON form.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/recruiting/class_points.hpp"

namespace bt {

// The program's rank among all programs and its rounded class points, counting the commitments of `year`
// made in waves up to `wave` (the largest value counts every stored wave); equal points rank by school
// name. Rank 0 and points 0 without a program, nothing read; rank 0 for a program not in the table.
recruiting::ClassStanding rank_classes_through_wave(db::Connection& connection, std::int64_t year,
                                                    std::optional<std::int64_t> program_id, std::int64_t wave);

// The standing a class moves from in a signing report: as rank_classes_through_wave, but rank 0 while the
// class is empty (no commitment counted through `wave`), since an empty class has no rank to move from.
recruiting::ClassStanding class_standing_moved_from(db::Connection& connection, std::int64_t year,
                                                    std::optional<std::int64_t> program_id, std::int64_t wave);

// {"rank", "points"}.
json::OrderedJson write_class_rank(const recruiting::ClassStanding& standing);

// One entry of `object`: the key, then the standing's object.
void write_class_standing_field(json::OrderedJson& object, std::string_view key,
                                const recruiting::ClassStanding& standing);

}  // namespace bt
