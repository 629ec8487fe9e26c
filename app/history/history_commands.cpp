// The history views: the all-time program ledger, a conference's and a program's seasons, the review
// of the season just closed and the timeline. Each is read afresh from the save.

#include <algorithm>
#include <unordered_map>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "app/history/conference_history.hpp"
#include "app/history/history_timeline.hpp"
#include "app/history/ledger_totals.hpp"
#include "app/history/program_ledger.hpp"
#include "app/history/season_rows.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// The ordered object keeps its keys in the order they are assigned, so moving a line here moves
// the key in the answer. A program without a title gets null for last_title.
json::OrderedJson write_ledger_entry(const history::LedgerEntry& entry) {
    json::OrderedJson out = json::OrderedJson::object();
    out["program_id"] = entry.program_id;
    out["school"] = entry.school;
    out["conference"] = entry.conference;
    out["seasons"] = entry.seasons;
    out["w"] = entry.w;
    out["l"] = entry.l;
    out["titles"] = entry.titles;
    out["finals"] = entry.finals;
    out["omaha"] = entry.omaha;
    out["tourneys"] = entry.tourneys;
    out["conf_titles"] = entry.conf_titles;
    out["conf_tourneys"] = entry.conf_tourneys;
    out["best"] = entry.best;
    out["best_year"] = entry.best_year;
    out["last_title"] = json::nullable(entry.last_title);
    out["prestige"] = entry.prestige;
    out["prestige_start"] = entry.prestige_start;
    return out;
}

// The loader returns entries by program id; sort_ledger then puts them in ledger order in place,
// so it has to run before the array is written.
json::OrderedJson program_ledger(db::Connection& connection) {
    std::vector<history::LedgerEntry> entries = load_ledger_entries(connection);
    history::sort_ledger(entries);
    json::OrderedJson answer = json::OrderedJson::array();
    for (const history::LedgerEntry& entry : entries) answer.push_back(write_ledger_entry(entry));
    return answer;
}

// Joins two reads of the save: the season rows and the tournament champions.
// build_conference_years does the matching, and its newest-first order is kept in the array.
json::OrderedJson conference_history(db::Connection& connection, std::int64_t conference_id) {
    const std::vector<history::HistoryRow> rows = load_history_rows(connection, conference_id);
    std::map<std::int64_t, std::int64_t> champions;
    for (const ConferenceChampion& champion : load_conference_champions(connection, conference_id)) {
        // Assigning by year leaves one champion per year; if two rows named the same year, the
        // later one would stand.
        champions[champion.year] = champion.champion_id;
    }
    json::OrderedJson answer = json::OrderedJson::array();
    for (const history::ConferenceYear& year : history::build_conference_years(rows, conference_id, champions)) {
        json::OrderedJson out = json::OrderedJson::object();
        out["year"] = year.year;
        out["regular"] = write_team_line(year.regular);
        out["tournament"] = write_team_line(year.tournament);
        out["bids"] = year.bids;
        out["deepest"] = write_team_line(year.deepest);
        answer.push_back(std::move(out));
    }
    return answer;
}

// Deepest finish first, then RPI rank (none counting as 999), then program id.
json::OrderedJson season_review(db::Connection& connection) {
    // The review covers the year the game row holds, so the game row must be read before the
    // season rows can be chosen.
    const GameRow game = load_game_row(connection);
    std::vector<SeasonRow> rows = load_year_season_rows(connection, game.year);
    // Program id as the last key settles full ties, which matters because std::sort does not keep
    // equal elements in their old order. With equal finishes, rank 4 goes before a program without
    // a rank, as 4 is less than 999; two programs without a rank both count as 999 and fall to the
    // lower id.
    std::sort(rows.begin(), rows.end(), [](const SeasonRow& a, const SeasonRow& b) {
        if (a.finish != b.finish) return a.finish > b.finish;
        const auto ra = history::rpi_rank_or_missing(a.rpi_rank);
        const auto rb = history::rpi_rank_or_missing(b.rpi_rank);
        if (ra != rb) return ra < rb;
        return a.program_id < b.program_id;
    });
    return write_season_rows(rows);
}

}  // namespace

// Binds the command names to the functions above. The template argument is the type of the one id
// a command takes; the commands without it need nothing but the open save.
void register_history_commands(CommandTable& table) {
    table.on_save("program_ledger", [](OpenSave& save) { return program_ledger(save.connection); });
    table.on_save<std::int64_t>("conference_history", [](OpenSave& save, std::int64_t conference_id) {
        return conference_history(save.connection, conference_id);
    });
    // Needs no helper of its own: the seasons are written in the order load_program_seasons
    // returns them.
    table.on_save<std::int64_t>("program_history", [](OpenSave& save, std::int64_t program_id) {
        return write_season_rows(load_program_seasons(save.connection, program_id));
    });
    table.on_save("season_review", [](OpenSave& save) { return season_review(save.connection); });
    table.on_save("history_timeline", [](OpenSave& save) { return history_timeline(save.connection); });
}

}  // namespace bt
