#pragma once
// Closed program-seasons read from the save: one row per program and year of the `seasons` table,
// joined to the program's current school and to the conference it played in that year (the one
// stored with the season, else its current one). Nothing here writes; callers sort.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/season_rows.hpp"
#include "engine/history/timeline.hpp"
#include "engine/json/read.hpp"

namespace bt {

// A program-season for display.
struct SeasonRow {
    std::int64_t program_id = 0;
    std::string school;
    std::string conference;
    std::int64_t year = 0;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::uint32_t conf_w = 0;
    std::uint32_t conf_l = 0;
    std::uint32_t conf_rank = 0;
    std::optional<std::uint32_t> rpi_rank;
    std::optional<std::uint64_t> class_rank;  // the program's recruiting class rank of the year
    Finish finish = Finish::None;
    std::int64_t prestige_before = 0;
    std::int64_t prestige_after = 0;

    bool operator==(const SeasonRow&) const = default;
};

// A conference tournament decided: by its final, or by its only pool.
struct ConferenceChampion {
    std::int64_t year = 0;
    std::int64_t conference_id = 0;
    std::int64_t champion_id = 0;
};

// Every season of one program, or one year of every program; no class ranks.
std::vector<SeasonRow> load_program_season_rows(db::Connection& connection, std::int64_t program_id);
std::vector<SeasonRow> load_year_season_rows(db::Connection& connection, std::int64_t year);

// A program's seasons, newest first, each with its recruiting class rank of the year (every program
// ranks, those without points behind the others by program id).
std::vector<SeasonRow> load_program_seasons(db::Connection& connection, std::int64_t program_id);

// One of those seasons, the program's of `year`; none when it has no row of that year.
std::optional<SeasonRow> load_program_season(db::Connection& connection, std::int64_t program_id, std::int64_t year);

// Every program-season of the save with its conference id and preseason rank (or the seasons played in
// one conference, without preseason ranks), by program, then year.
std::vector<history::HistoryRow> load_history_rows(db::Connection& connection,
                                                   std::optional<std::int64_t> conference_id = std::nullopt);

// What the stories of one year read of the history rows: each program's row of the year (with its
// preseason rank, the only one given) and its rows before it, newest first, as far back as the stories
// look (history::story_past_complete); and the year of the save's first history row, from which a
// program without an earlier trip counts its gap.
struct StoryHistoryRows {
    std::vector<history::HistoryRow> rows;
    std::optional<std::int64_t> first_year;
};
StoryHistoryRows load_story_history_rows(db::Connection& connection, std::int64_t year);

// What a timeline reads of the seasons while its stories are kept (app/history/kept_timeline.hpp): the
// history rows it shows, those of the cws stage or deeper and those first in the RPI, and each kept
// year's preseason No. 1, the only rows that carry a preseason rank, in no particular order; and each
// program's school and the abbreviation of the conference of its latest season, as the timeline's
// headlines name it (a program without a season has none).
struct ShownHistory {
    std::vector<history::HistoryRow> rows;
    history::ProgramNames latest_names;
};
ShownHistory load_shown_history(db::Connection& connection);

// Every conference tournament title of the save (or of one conference), as kept beside the brackets
// (`conference_titles`), by year, then bracket number.
std::vector<ConferenceChampion> load_conference_champions(db::Connection& connection,
                                                          std::optional<std::int64_t> conference_id = std::nullopt);

json::OrderedJson write_season_row(const SeasonRow& row);
json::OrderedJson write_season_rows(std::span<const SeasonRow> rows);
// A team line, or null without one.
json::OrderedJson write_team_line(const std::optional<history::TeamLine>& line);

}  // namespace bt
