#pragma once
// The season projection of a league as the save holds it: its programs' strengths and conferences
// and the year's regular-season games, played on the year's projection stream.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <variant>

#include "engine/league/rules.hpp"
#include "engine/preview/missing_fact.hpp"
#include "engine/preview/season_projection.hpp"
#include "engine/preview/unit_strengths.hpp"

namespace bt {

// One regular-season game of the year, in schedule order (day, then game id).
struct SeasonGameRow {
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    bool conference = false;
    std::optional<std::int64_t> home_runs;  // absent until the game is played
    std::optional<std::int64_t> away_runs;
};

// Program id -> projection.
using ProjectionMap = std::map<std::int64_t, SeasonProjection>;

struct LeagueSeason {
    std::int64_t seed = 0;  // the save's seed
    std::int64_t year = 0;
    ProgramStrengths strengths;                        // every program with a rostered player
    std::map<std::int64_t, std::int64_t> conferences;  // program id -> conference id
    std::vector<SeasonGameRow> games;
    Rules rules;
};

// The strengths with every program that a game names and that has none rated as a short roster
// (kShortRoster): a program left without players still plays out its schedule.
ProgramStrengths with_short_rosters(ProgramStrengths strengths, std::span<const SeasonGameRow> games);

// Every program of the strengths, and every program a game names (with_short_rosters), projected
// with its team_power on derive_stream(seed, kSeasonProjection, year). With `opening` every game is
// open; otherwise a game with both scores keeps its result, a tie counting as an away win. A program
// without a conference is a MissingFact.
std::variant<ProjectionMap, MissingFact> project_league(const LeagueSeason& season, bool opening);

}  // namespace bt
