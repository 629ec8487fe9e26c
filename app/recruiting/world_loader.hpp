#pragma once
// The year's recruiting world read from the save: the programs with their depth, staff and clubhouse, the
// class, the year's pitch gains and every recruit's interest in every program. Read afresh for every step
// that needs it; nothing here writes.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/recruiting/world.hpp"

namespace bt {

// The whole world of the game row's year. A damaged position text is "save file is damaged: unknown
// position: {}"; every other failure is the database error, and no partial world is answered.
recruiting::RecruitingWorld load_recruiting_world(db::Connection& connection);

// The same world with the interest of the recruit `recruit_id` alone: every other recruit's row of
// `interest` is empty (and every row is, when he is not in the class). For a read of one recruit that
// looks at no other's interest.
recruiting::RecruitingWorld load_recruiting_world_of(db::Connection& connection, std::int64_t recruit_id);

// The part of that world the class rankings read: the game row's fields, the programs' rows (no depth,
// staff or clubhouse) and the class; no pitch gains and no interest. Fails as the whole world does.
recruiting::RecruitingWorld load_class_world(db::Connection& connection);

// The players of the high-school class of `year` that carry stars, whatever their status, by ascending id.
std::vector<recruiting::Recruit> load_class_recruits(db::Connection& connection, std::int64_t year);

// The summed pitch gain of each recruit and program with pitches in `year`.
recruiting::PitchGains load_pitch_gains(db::Connection& connection, std::int64_t year);

// A programs row (id, school, prestige, lat, lon, state, roster_limit, primary and secondary colour) with
// empty depth, no staff and facility level 0.
recruiting::RecruitProgram read_program_row(const db::Row& row);

// The colour columns at `first` and `first` + 1; each NULL reads as the missing colour on its own.
std::pair<std::string, std::string> read_colors(const db::Row& row, int first);

}  // namespace bt
