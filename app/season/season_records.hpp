#pragma once
// A year's records and per-side results, counted afresh from its finished games.

#include <cstdint>
#include <optional>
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

// One program's record as load_season_records counts it, read through that program's games only; none
// before its first finished game.
std::optional<SeasonRecord> load_program_record(db::Connection& connection, std::int64_t year, std::int64_t program_id);

}  // namespace bt
