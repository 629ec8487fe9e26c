#pragma once
// A year's records and per-side results, counted afresh from its finished games.

#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/postseason/rpi.hpp"
#include "engine/postseason/season_record.hpp"

namespace bt {

struct SeasonResults {
    SeasonRecords records;
    std::vector<TeamResult> results;  // two per finished game, the home side's first, by day then game id
};

// Every finished game of the year (its home score set): wins and losses, and for games of a
// conference series the conference columns too. Postseason games never count in conference.
SeasonResults load_season_records(db::Connection& connection, std::int64_t year);

}  // namespace bt
