#pragma once
// The weeks of the recruiting phase, and the refusals the pitching weeks share: pitching and scouting
// only in weeks 1 to 4 of recruiting, and only to a recruit of the year's class.

#include <cstdint>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// The pitching weeks run from 1 to kPitchingWeeks; the signing period is kSigningWeek; at
// kRecruitingClosed recruiting has closed and every roster is full again.
inline constexpr int kPitchingWeeks = 4;
inline constexpr std::int64_t kSigningWeek = 5;
inline constexpr std::int64_t kRecruitingClosed = 6;

// Weeks 1 to 4 of the recruiting phase; "recruiting weeks are over" outside them.
void require_pitching_week(const GameRow& game, std::int64_t recruiting_week);

// The refusal of an id that is not a recruit of the year's class.
inline constexpr const char* kNotAClassRecruit = "not a recruit in this class";

// A starred player of the high-school class of `year`; "not a recruit in this class" for any other id.
void require_class_recruit(db::Connection& connection, std::int64_t recruit_id, std::int64_t year);

}  // namespace bt
