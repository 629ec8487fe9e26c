/*
 * Stores the timeline's stories as database rows and turns them back into typed stories. On the
 * way in, stories are detected from season rows, for one year or for the whole save, and
 * file_timeline_year flattens each into StoryColumns and inserts it. On the way out,
 * load_kept_stories first asks whether the store is readable and then rebuilds each story with
 * read_story. The shared kept-store functions decide when to file, using the callbacks in
 * kStoriesStore. The insert, the select, ColumnsOf and read_story must agree on the columns, so a
 * change to one touches the others.
 */
#include "app/history/kept_timeline.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/error/error.hpp"
#include "app/game/stored_values.hpp"
#include "app/history/season_rows.hpp"
#include "app/stats/kept_records.hpp"
#include "app/stats/kept_store.hpp"

namespace bt {
namespace {

using history::Story;
using history::StoryKind;
namespace story = history::story;

// The parameters are bound by position in file_timeline_year, so the column order here must match
// the bind call there.
constexpr std::string_view kInsertStory =
    "INSERT INTO timeline_stories (year, place, kind, program_id, titles, streak, recent, previous_title, finish, "
    "rpi_rank, years, run, w, l, prestige_before, prestige_after) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
    "?11, ?12, ?13, ?14, ?15, ?16)";

// read_story picks columns by index from this list: year is 0, kind 1, finish 7 and prestige_after
// 14. The place column is not selected; it serves to bring a year's stories back in the order they
// were filed.
constexpr std::string_view kSelectStories =
    "SELECT year, kind, program_id, titles, streak, recent, previous_title, finish, rpi_rank, years, run, w, l, "
    "prestige_before, prestige_after FROM timeline_stories ORDER BY year, place";

// A story as its row holds it: the columns its kind does not have stay empty.
struct StoryColumns {
    // The explicit defaults let ColumnsOf name just the columns a kind has and leave out the rest.
    std::optional<std::int64_t> titles = std::nullopt;
    std::optional<std::int64_t> streak = std::nullopt;
    std::optional<std::int64_t> recent = std::nullopt;
    std::optional<std::int64_t> previous_title = std::nullopt;
    std::optional<std::string> finish = std::nullopt;
    std::optional<std::int64_t> rpi_rank = std::nullopt;
    std::optional<std::int64_t> years = std::nullopt;
    std::optional<std::int64_t> run = std::nullopt;
    std::optional<std::int64_t> w = std::nullopt;
    std::optional<std::int64_t> l = std::nullopt;
    std::optional<std::int64_t> prestige_before = std::nullopt;
    std::optional<std::int64_t> prestige_after = std::nullopt;
};

// Visitor from a story to its columns, with one overload per kind. std::visit needs a match for
// every alternative, so a new kind without an overload here does not compile.
struct ColumnsOf {
    StoryColumns operator()(const story::NationalChampion& s) const {
        return {.titles = s.titles, .streak = s.streak, .recent = s.recent, .previous_title = s.previous_title};
    }
    StoryColumns operator()(const story::WireToWire&) const { return {}; }
    StoryColumns operator()(const story::PreseasonNumberOne& s) const {
        return {.finish = std::string(to_text(s.finish))};
    }
    StoryColumns operator()(const story::LongShot& s) const {
        return {.finish = std::string(to_text(s.finish)), .rpi_rank = s.rpi_rank};
    }
    // Shares the years column with DroughtOver, as ConferenceRun and StreakOver share run; the
    // stored kind tells such rows apart on reading.
    StoryColumns operator()(const story::ChampionshipReturn& s) const { return {.years = s.years}; }
    StoryColumns operator()(const story::DroughtOver& s) const { return {.years = s.years}; }
    StoryColumns operator()(const story::ConferenceRun& s) const { return {.run = s.run}; }
    StoryColumns operator()(const story::StreakOver& s) const { return {.run = s.run}; }
    StoryColumns operator()(const story::BestRecord& s) const { return {.w = s.w, .l = s.l}; }
    StoryColumns operator()(const story::OnTheRise& s) const {
        return {.prestige_before = s.prestige_before, .prestige_after = s.prestige_after};
    }
};

// The story of a row of kSelectStories; a column its kind needs that is empty reads as 0.
Story read_story(const db::Statement& row) {
    // The range is checked on the full 64-bit value before the cast to StoryKind. Valid kinds run
    // from 0 to one less than the number of alternatives in Story, so a negative or larger number
    // raises the damaged-save error.
    const auto kind = row.get<std::int64_t>(1);
    if (kind < 0 || kind >= static_cast<std::int64_t>(std::variant_size_v<Story>)) {
        raise(AppError::damaged(fmt::format("timeline story kind {}", kind)));
    }
    const auto program_id = row.get<std::int64_t>(2);
    const auto count = [&](int column) { return row.get<std::optional<std::uint32_t>>(column).value_or(0U); };
    // A lambda rather than a value, so the finish is parsed just for the two kinds that store one;
    // the other kinds leave that column empty.
    const auto finish = [&] { return parse_stored_finish(row.get<std::optional<std::string>>(7).value_or("")); };
    switch (static_cast<StoryKind>(kind)) {
    case StoryKind::NationalChampion:
        // The previous title stays optional instead of falling back to 0, so a champion without an
        // earlier one is read back as it was filed.
        return story::NationalChampion{program_id, count(3), count(4), count(5),
                                       row.get<std::optional<std::int32_t>>(6)};
    case StoryKind::WireToWire: return story::WireToWire{program_id};
    case StoryKind::PreseasonNumberOne: return story::PreseasonNumberOne{program_id, finish()};
    case StoryKind::LongShot: return story::LongShot{program_id, count(8), finish()};
    case StoryKind::ChampionshipReturn: return story::ChampionshipReturn{program_id, count(9)};
    case StoryKind::DroughtOver: return story::DroughtOver{program_id, count(9)};
    case StoryKind::ConferenceRun: return story::ConferenceRun{program_id, count(10)};
    case StoryKind::StreakOver: return story::StreakOver{program_id, count(10)};
    case StoryKind::BestRecord: return story::BestRecord{program_id, count(11), count(12)};
    case StoryKind::OnTheRise:
        return story::OnTheRise{program_id, row.get<std::optional<std::int64_t>>(13).value_or(0),
                                row.get<std::optional<std::int64_t>>(14).value_or(0)};
    }
    // Reached when a kind is inside the range but has no case above, so such a row is an error too
    // and the function never ends without a story.
    raise(AppError::damaged(fmt::format("timeline story kind {}", kind)));
}

// Each year's preseason No. 1 among the rows: the first by program id.
std::map<std::int64_t, std::int64_t> preseason_tops(std::span<const history::HistoryRow> rows) {
    std::map<std::int64_t, std::int64_t> tops;
    for (const history::HistoryRow& row : rows) {
        // A row without a preseason rank compares unequal to 1 and is skipped as well.
        if (row.preseason_rank != 1U) continue;
        // The first No. 1 seen claims the year and a lower program id replaces it, so the result
        // does not depend on row order: ids 40 then 12 in one year leave 12, and so do 12 then 40.
        const auto [it, added] = tops.try_emplace(row.year, row.program_id);
        if (!added && row.program_id < it->second) it->second = row.program_id;
    }
    return tops;
}

// Files every year from every history row of the save.
void file_from_every_row(db::Connection& connection) {
    const std::vector<history::HistoryRow> rows = load_history_rows(connection);
    std::vector<history::StorySeason> seasons;
    seasons.reserve(rows.size());
    for (const history::HistoryRow& row : rows) seasons.push_back(history::story_season(row));
    const std::map<std::int64_t, std::int64_t> tops = preseason_tops(rows);
    // One detection pass covers the whole save, and each year it returns is filed. A year without
    // a preseason No. 1 is filed with an empty one.
    for (const auto& [year, stories] : history::detect_stories_by_year(seasons)) {
        const auto top = tops.find(year);
        file_timeline_year(connection, year, top == tops.end() ? std::nullopt : std::optional(top->second), stories);
    }
}

// Files `year` from the rows its stories read: a year's programs and as much of their pasts as the
// stories look back on, rather than every season of the save.
void file_year(db::Connection& connection, std::int64_t year) {
    const StoryHistoryRows loaded = load_story_history_rows(connection, year);
    // Without rows nothing is written, and what is already filed for the year is left alone.
    if (loaded.rows.empty()) return;
    std::vector<history::StorySeason> seasons;
    seasons.reserve(loaded.rows.size());
    for (const history::HistoryRow& row : loaded.rows) seasons.push_back(history::story_season(row));
    history::SeasonHistories histories = history::index_story_seasons(seasons);
    // The loaded rows go back just as far as the stories look, so the start of the save's history
    // cannot be told from them. The loader reports it separately, and it is set here before
    // detection runs; without a reported year, the year being filed is used.
    histories.earliest = loaded.first_year.value_or(year);
    const std::map<std::int64_t, std::int64_t> tops = preseason_tops(loaded.rows);
    // The rows include earlier seasons, so tops may hold several years; just the one being filed
    // is looked up.
    const auto top = tops.find(year);
    file_timeline_year(connection, year, top == tops.end() ? std::nullopt : std::optional(top->second),
                       history::detect_year_stories(histories, static_cast<std::int32_t>(year)));
}

// Empties the stories and files every year again; none are filed while the kept records do not stand.
std::optional<std::int64_t> file_every_year(db::Connection& connection) {
    // Both tables are emptied before the check, so while the kept records do not stand the store
    // is left empty rather than holding old stories. The result is the last year filed through, or
    // none when nothing was filed or the save has no seasons.
    connection.execute("DELETE FROM timeline_stories");
    connection.execute("DELETE FROM timeline_years");
    if (!kept_records_current(connection)) return std::nullopt;
    file_from_every_row(connection);
    return connection.query_value<std::optional<std::int64_t>>("SELECT MAX(year) FROM seasons");
}

// The stories as a kept store: filed beside the kept records, for every year with a season.
const KeptStore kStoriesStore{
    .through = "stories_through",
    .archive = "seasons",
    .needs = kept_records_current,
    .file_year = file_year,
    .file_every_year = file_every_year,
};

}  // namespace

// Replaces whatever the year held, so filing it twice leaves one set of stories. The row in
// timeline_years is written even when there are no stories, because load_kept_stories takes its
// list of years from that table.
void file_timeline_year(db::Connection& connection, std::int64_t year, std::optional<std::int64_t> preseason_top,
                        std::span<const Story> stories) {
    connection.execute("DELETE FROM timeline_stories WHERE year = ?1", year);
    connection.execute("INSERT OR REPLACE INTO timeline_years (year, preseason_top) VALUES (?1, ?2)", year,
                       preseason_top);
    db::Statement insert = connection.cached(kInsertStory);
    // Numbers the stories from 0 within the year, so three stories get places 0, 1 and 2 and the
    // select can restore their order.
    std::int64_t place = 0;
    for (const Story& s : stories) {
        const StoryColumns c = std::visit(ColumnsOf{}, s);
        // The cached statement is bound and run again for each story. The values follow the
        // parameters of kInsertStory, with the kind saved as the number read_story switches on.
        insert
            .bind(year, place++, static_cast<std::int64_t>(history::story_kind(s)), history::story_program(s), c.titles,
                  c.streak, c.recent, c.previous_title, c.finish, c.rpi_rank, c.years, c.run, c.w, c.l,
                  c.prestige_before, c.prestige_after)
            .run();
    }
}

// The shared function chooses between the file_year and file_every_year callbacks of the store.
void keep_timeline_year(db::Connection& connection, std::int64_t year) {
    file_closed_year(connection, kStoriesStore, year);
}

void rebuild_kept_timeline(db::Connection& connection) { refile_kept_store(connection, kStoriesStore); }

void repair_kept_timeline(db::Connection& connection) { repair_kept_store(connection, kStoriesStore); }

std::optional<history::YearStories> load_kept_stories(db::Connection& connection) {
    // Without a result, history_timeline loads the full history and detects the stories itself.
    if (!kept_store_readable(connection, kStoriesStore)) return std::nullopt;
    history::YearStories stories;
    // Years are entered first with empty lists. A year that closed without stories would otherwise
    // be missing from the result, since the second query returns nothing for it.
    for (const auto& row : connection.query("SELECT year FROM timeline_years")) {
        stories.try_emplace(row.get<std::int64_t>(0));
    }
    db::Statement row = connection.cached(kSelectStories);
    while (row.step()) stories[row.get<std::int64_t>(0)].push_back(read_story(row));
    return stories;
}

}  // namespace bt
