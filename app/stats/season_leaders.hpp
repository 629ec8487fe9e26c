#pragma once
// Each archived year's leader in every record category of the timeline's record stories: the player-
// season with the greatest value of the category's season-total column, the smaller player id (then
// program id) on a tie; a year whose greatest value is 0 has none. The season close files its year's
// leaders with the kept records, so that the timeline reads a row per year and category instead of every
// season row of the save.

#include <array>
#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/record_stories.hpp"

namespace bt {

// Every category's leaders, each in year order.
using SeasonLeaders = std::array<std::vector<history::SeasonLeader>, history::kRecordCategories.size()>;

// Files the leaders of an archived year (with the kept records, in the season close's transaction).
void keep_season_leaders(db::Connection& connection, std::int64_t year);

// Whether the leaders are filed for every year the kept records hold (a save kept before they were
// has none until it is next opened).
bool season_leaders_built(db::Connection& connection);

// Files the leaders of every archived year afresh, in the caller's transaction.
void file_every_season_leaders(db::Connection& connection);

// Every archived year's leaders: the kept ones while the kept records stand for the archive, else
// counted from the season rows.
SeasonLeaders load_season_leaders(db::Connection& connection);

}  // namespace bt
