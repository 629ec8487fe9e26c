#pragma once
// The season preview of the user's program: its poll and conference ranks, power and units, the
// projection, last season, the schedule and conference table, the player lists and the outlook.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/read.hpp"
#include "engine/preview/preview_players.hpp"
#include "engine/preview/preview_ranks.hpp"
#include "engine/preview/preview_schedule.hpp"
#include "engine/preview/season_projection.hpp"

namespace bt {

struct SeasonPreview {
    std::int64_t year = 0;
    std::string school;
    std::string conference;
    std::optional<std::uint32_t> poll_rank;
    std::uint32_t conf_poll_rank = 0;
    std::uint32_t conf_size = 0;
    double power = 0.0;
    std::uint32_t power_rank = 0;
    std::array<PreviewUnit, 4> units{};
    SeasonProjection projection;
    std::vector<ConferenceTableRow> conference_table;
    json::OrderedJson last;  // last year's season row as its JSON object, or null
    std::optional<std::uint32_t> last_poll_rank;
    std::vector<PreviewSeries> schedule;
    std::uint32_t sos_rank = 0;
    std::uint32_t home_games = 0;
    std::uint32_t away_games = 0;
    std::uint32_t ranked_series = 0;
    std::uint32_t returning = 0;
    std::vector<NewcomerRow> newcomers;
    std::vector<PreviewPlayerRow> departures;
    std::optional<double> war_returning;
    std::vector<SlotEntry> lineup;
    std::vector<SlotEntry> staff;
    std::vector<BreakoutRow> breakouts;
    std::vector<std::string> outlook;
};

// The 26 keys in the order of the fields above.
json::OrderedJson write_season_preview(const SeasonPreview& preview);

}  // namespace bt
