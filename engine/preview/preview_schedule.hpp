#pragma once
// The season ahead of the user's program for its preview: its regular-season schedule grouped into
// series with its chance in each, how hard the schedule is against every other program's, and the
// projected table of its conference.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/json/read.hpp"
#include "engine/preview/league_projection.hpp"
#include "engine/preview/missing_fact.hpp"

namespace bt {

// A poll rank shown beside a team: 25 or better.
inline constexpr std::uint32_t kRankedPollCutoff = 25;

// Program id -> power; program id -> rank in this year's poll.
using PowerMap = std::map<std::int64_t, double>;
using PollRanks = std::map<std::int64_t, std::uint32_t>;

// The power of every program of the strengths.
PowerMap power_map(const ProgramStrengths& strengths);

// The program's power; a program without one (no rostered player) is rated a short roster.
double power_or_short_roster(const PowerMap& powers, std::int64_t program_id);

// The program's poll rank when it is 25 or better.
std::optional<std::uint32_t> ranked_poll_rank(const PollRanks& ranks, std::int64_t program_id);

// One game of the program's schedule, from its own side.
struct PreviewGame {
    std::int32_t day = 0;
    std::string stage;  // "regular", "conference", ...
    bool home = false;
    bool conference = false;
    std::int64_t opponent_id = 0;
    std::string opponent;                   // the opponent's school
    std::optional<std::uint32_t> runs_for;  // both present once the game is finished
    std::optional<std::uint32_t> runs_against;
};

struct PreviewSeries {
    std::int32_t week = 0;          // day / 7 of its first game
    std::vector<std::string> days;  // "Mon" to "Sun", one per game
    std::int64_t opponent_id = 0;
    std::string opponent;
    bool home = false;
    bool conference = false;                 // of its first game
    std::optional<std::uint32_t> poll_rank;  // the opponent's, when 25 or better
    double power = 0.0;                      // the opponent's
    double win_prob = 0.0;                   // the mean over its games
    double expected_wins = 0.0;
    std::optional<std::array<std::uint32_t, 2>> record;  // wins and losses of its finished games

    bool operator==(const PreviewSeries&) const = default;
};

struct PreviewSchedule {
    std::vector<PreviewSeries> series;
    std::uint32_t home_games = 0;
    std::uint32_t away_games = 0;
    std::uint32_t ranked_series = 0;

    bool operator==(const PreviewSchedule&) const = default;
};

// The regular-season games of the schedule (in its order) as series: a game joins the last series
// when it has that series' week, opponent and home flag, else it opens a new one. A game's chance is
// the win_probability with the home team named first.
PreviewSchedule build_preview_schedule(std::span<const PreviewGame> schedule, std::int64_t program_id,
                                       const PowerMap& powers, const PollRanks& poll_ranks);

struct GamePairing {
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
};

// 1 + the number of `program_ids` whose strength of schedule (the mean power of their opponents in
// the year's regular-season pairings, played or not; 0 without games) is above the program's by more
// than kRankMargin. The sums run in the pairings' order.
std::uint32_t schedule_strength_rank(std::span<const GamePairing> pairings, const PowerMap& powers,
                                     std::span<const std::int64_t> program_ids, std::int64_t program_id);

struct ConferenceTableRow {
    std::int64_t program_id = 0;
    std::string school;
    std::optional<std::uint32_t> poll_rank;  // when 25 or better
    double power = 0.0;
    double wins = 0.0;  // projected means and chances
    double losses = 0.0;
    double conf_wins = 0.0;
    double conf_losses = 0.0;
    double conf_title = 0.0;
    double field = 0.0;

    bool operator==(const ConferenceTableRow&) const = default;
};

// Program id -> text (a conference abbreviation, a school).
using ProgramTexts = std::map<std::int64_t, std::string>;

// One row per program of `program_ids` (ascending) whose conference abbreviation is `conference`,
// ordered by projected conference winning percentage (over at least one game), then power, both
// higher first, then program id. A program of the list without a conference or a school is a
// MissingFact; one without a projection a fatal error.
std::variant<std::vector<ConferenceTableRow>, MissingFact> build_conference_table(
    std::span<const std::int64_t> program_ids, std::string_view conference, const ProgramTexts& conference_of,
    const ProgramTexts& school_of, const PollRanks& poll_ranks, const PowerMap& powers,
    const ProjectionMap& projections);

json::OrderedJson write_preview_series(const PreviewSeries& series);
json::OrderedJson write_conference_table_row(const ConferenceTableRow& row);

}  // namespace bt
