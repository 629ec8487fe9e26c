#pragma once
// The yearly development of a returning player: his growth multiplier from his program and his share
// of its playing time, one growth of his whole rating set from his own stream, and the record of his
// overall rating and ratings before and after.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/development/growth.hpp"
#include "engine/development/multipliers.hpp"

namespace bt {

// One row of the development table (one per player and year).
struct DevelopmentRecord {
    std::int64_t player_id = 0;
    std::int64_t year = 0;  // the season just played
    std::int32_t ovr_before = 0;
    std::int32_t ovr_after = 0;
    std::string ratings_before;  // ratings_object of the ratings before
    std::string ratings_after;
};

// A rostered player who played his first college season before the year, as development reads him.
struct DevelopingPlayer {
    std::int64_t id = 0;
    std::int64_t program_id = 0;
    Position position = Position::C;
    Grade grade = Grade::C;
    std::vector<std::int32_t> ratings;  // his position's set, tenths, in set order
};

// One row of a grouped sum of the year's box lines: plate appearances or outs pitched of a player for
// a program.
struct PlayingTimeRow {
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t amount = 0;
};

// Each player's share of playing time: his fraction of his program's plate appearances plus his
// fraction of its outs pitched (a program's total counts at least 1). Players without rows have no
// entry. The rows may come in any order: each sum is added in player and program order.
std::map<std::int64_t, double> playing_time_shares(std::span<const PlayingTimeRow> plate_appearances,
                                                   std::span<const PlayingTimeRow> outs);

// 0.9 with no playing time, rising to 1.1 at a share of 0.12 and held there.
double playing_time_factor(double share);

// The program's multiplier of the player's side (1.0 for a program without a coach), times his
// playing-time factor.
double development_multiplier(Position position, const std::optional<GrowthMultipliers>& program, double share);

// The compact JSON object of a rating set in whole points, keyed by column:
// {"stamina":61,"fastball":57,"offspeed":49,"control":55,"iq":52}. A list that is not the position's
// set is the fatal error "wrong rating set for {code}".
std::string ratings_object(Position position, std::span<const std::int32_t> tenths);

struct DevelopedPlayer {
    std::vector<std::int32_t> ratings;  // the whole set after growth, tenths; every one is written back
    DevelopmentRecord record;
};

// The player's growth of `year` from his stream (save seed, year, player id), with the multiplier of
// development_multiplier.
DevelopedPlayer develop_player(const DevelopingPlayer& player, const std::optional<GrowthMultipliers>& program,
                               double share, std::uint64_t seed, std::int64_t year,
                               const GrowthParams& params = kGrowthParams);

}  // namespace bt
