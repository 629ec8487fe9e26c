#pragma once
// The timeline's stories kept as each year closes, so that the timeline reads a few rows a year and the
// season rows it shows instead of every season of the save: for every year with a season, the program
// first in its preseason poll (`timeline_years`), and its stories in their order (`timeline_stories`).
// They stand beside the kept records (app/stats/kept_records.hpp) and are read only while those stand
// for every closed year and the stories are filed through the last of them; otherwise the timeline
// detects the stories from every season row, as these were detected.

#include <cstdint>
#include <optional>
#include <span>

#include "app/db/connection.hpp"
#include "engine/history/story.hpp"

namespace bt {

// Files the year the season close has just archived (after its records are kept, in the close's
// transaction). When the stories did not stand for every year before it, every year is filed again.
void keep_timeline_year(db::Connection& connection, std::int64_t year);

// Empties the kept stories and files every year again, in the caller's transaction; none are filed while
// the kept records do not stand.
void rebuild_kept_timeline(db::Connection& connection);

// Files every year again when the stories do not stand for the save's seasons (opening a save).
void repair_kept_timeline(db::Connection& connection);

// Writes one year: its preseason No. 1 and its stories in their order.
void file_timeline_year(db::Connection& connection, std::int64_t year, std::optional<std::int64_t> preseason_top,
                        std::span<const history::Story> stories);

// Every kept year with its stories, while they stand for the save's seasons; none otherwise. A stored
// kind or finish that names none is the damaged-save error.
std::optional<history::YearStories> load_kept_stories(db::Connection& connection);

}  // namespace bt
