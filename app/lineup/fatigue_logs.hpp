#pragma once
// Pitcher readiness and hitter condition for one day, from the finished games of the seven days up to
// it. The loaders read the whole league's last week (or one program's) in one query each; the rules are the engine's
// (workload.hpp for pitchers, fatigue.hpp for hitters), so every screen and every simulated game sees
// the same numbers. Callers pass `since` = day - 6.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/lineup/validate.hpp"
#include "engine/sim/fatigue.hpp"
#include "engine/sim/manager/lineup.hpp"
#include "engine/sim/model.hpp"
#include "engine/sim/workload.hpp"

namespace bt {

// Player id to his pitching entries in the order day, game, order of appearance. Looked up only.
using PitchLog = std::unordered_map<std::int64_t, std::vector<sim::PitchLogEntry>>;
// Player id to his appearances in the order day, game, batting slot. Looked up only.
using AppearanceLog = std::unordered_map<std::int64_t, std::vector<sim::Appearance>>;

// The pitches of every pitching line of the year's finished games from day `since` on; with a program,
// only those of the players now on its roster (each with the same entries as in the whole league's log).
PitchLog load_pitch_counts(db::Connection& connection, std::int64_t year, std::int32_t since,
                           std::optional<std::int64_t> program_id = std::nullopt);

// Copies of the pitchers, in the same order, with their readiness on `day`.
std::vector<sim::Pitcher> compute_pitcher_readiness(std::span<const sim::Pitcher> pitchers, const PitchLog& log,
                                                    std::int32_t day);

// Every batting line of the year's finished games from day `since` on, as an appearance with its seeded
// load. A position text that is no code gives an appearance without a position. With a program, only
// the lines of the players now on its roster.
AppearanceLog load_batting_days(db::Connection& connection, std::int64_t year, std::int32_t since,
                                std::optional<std::int64_t> program_id = std::nullopt);

// The batting order and depth chart the staff gives a roster that has no card. They depend on the
// hitters alone, not on the day, so a caller that fields the same roster game after game works them
// out once. Fewer than nine hitters: the staff's refusal.
struct StaffLineup {
    std::vector<sim::Assignment> order;
    std::vector<sim::DepthSpot> depth;
};
StaffLineup staff_lineup(std::span<const sim::Hitter> hitters);

struct HitterCondition {
    std::vector<sim::Hitter> hitters;     // the same hitters in the same order, condition set for the day
    std::vector<sim::Assignment> lineup;  // the batting order after the depth chart rested tired starters
};

// Each hitter's condition on `day`, and the lineup the depth chart in force fields: the custom card's
// order and chart, or the staff's lineup and chart for the hitters as passed in (`staff`, when the caller
// has worked it out for these hitters, else worked out here). Fewer than nine hitters without a card:
// the staff's refusal.
HitterCondition compute_hitter_condition(std::span<const sim::Hitter> hitters, const AppearanceLog& log,
                                         std::int32_t day, const ResolvedCard* card,
                                         const StaffLineup* staff = nullptr);

}  // namespace bt
