#pragma once
// The records kept as each year closes, so that the records book reads a few rows whatever the save's
// age: every archived player-season's value (`season_values`), every career's sums over the closed
// years, nationally and at each program (`career_lines`), and the best places of every national ranking
// of careers and of single seasons (`leader_lists`, with what no line off a list can beat, and the lines
// of the seasons on them in `leader_list_seasons`), and each year's leaders of the record categories
// (`season_leaders`, app/stats/season_leaders.hpp). They are read only while they stand for every
// archived year as it is: rows of a closed year changed any other way than by its close mark it in
// `kept_stale`, and the records are then filed again from the archive (at the next opening, or the next
// season close).

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/records/stat_catalogue.hpp"

namespace bt {

// The sure places a kept national ranking holds: far more than the ten of the leaders it serves, so that
// careers falling behind the last of them seldom send the ranking back to every kept career.
inline constexpr std::size_t kKeptPlaces = 500;

// Whether the kept records stand for every archived year as it is now.
bool kept_records_current(db::Connection& connection);

// Files the year the season close has just archived and given its awards, in the close's transaction.
// When the records did not stand for every year before it, every archived year is filed again.
void keep_closed_year(db::Connection& connection, std::int64_t year);

// Empties the kept records and files every archived year again, oldest first.
void rebuild_kept_records(db::Connection& connection);

// Files every archived year again when the kept records do not stand for them (opening a save).
void repair_kept_records(db::Connection& connection);

// The spans of the kept national rankings, as stored.
inline constexpr std::string_view kCareerList = "career";
inline constexpr std::string_view kSeasonList = "best_seasons";

// A national ranking as kept: the lines on it in ranking order (player, and for a season its year and
// program) and the place no line off it comes before (none: every line with a value is on it).
struct KeptRanking {
    struct Place {
        std::int64_t rank_key = 0;
        std::int64_t player_id = 0;
        std::int64_t year = 0;        // 0 for a career
        std::int64_t program_id = 0;  // 0 for a career

        auto operator<=>(const Place&) const = default;
    };
    std::vector<Place> places;
    std::optional<Place> bound;
};

// The kept ranking of a catalogue entry (its index in the catalogue), without the places of the players
// in `leave_out`; and its bound alone.
KeptRanking load_kept_ranking(db::Connection& connection, std::string_view span, std::size_t entry,
                              const std::set<std::int64_t>& leave_out = {});
std::optional<KeptRanking::Place> load_kept_ranking_bound(db::Connection& connection, std::string_view span,
                                                          std::size_t entry);

}  // namespace bt
