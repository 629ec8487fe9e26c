// The player pages: a player's profile, his OVR season by season, and a program's development report
// of the current year.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "app/game/stored_values.hpp"
#include "app/history/player_profile.hpp"
#include "engine/history/development.hpp"

namespace bt {
namespace {

// Reads the player's development rows oldest first and lets ovr_history turn the before and after
// values into points. A player without such rows gets an empty array.
json::OrderedJson player_history(db::Connection& connection, std::int64_t player_id) {
    std::vector<history::DevelopmentRow> rows;
    for (const auto& row : connection.query(
             "SELECT year, ovr_before, ovr_after FROM development WHERE player_id = ?1 ORDER BY year", player_id)) {
        // The last two members stay empty, as this query reads nothing for them.
        rows.push_back({row.get<std::int64_t>(0), row.get<std::int32_t>(1), row.get<std::int32_t>(2), {}, {}});
    }
    json::OrderedJson answer = json::OrderedJson::array();
    // The rows are handed over for good; nothing below reads them again.
    for (const history::HistoryPoint& point : history::ovr_history(std::move(rows))) {
        json::OrderedJson out = json::OrderedJson::object();
        out["year"] = point.year;
        out["ovr"] = point.ovr;
        answer.push_back(std::move(out));
    }
    return answer;
}

// A row of id, first_name, last_name, position, hs_class, potential, ovr_before, ovr_after, ratings_before,
// ratings_after; a player without a potential reads as an empty one.
history::DevelopmentReportRow read_development_report_row(const db::Row& row) {
    // Position and potential pass through locals because the row cannot fill them directly: the
    // position is stored as text and has to be parsed, and the potential may be NULL.
    history::DevelopmentReportRow stored;
    std::string position;
    std::optional<std::string> potential;
    // std::tie assigns by position, so the targets here, the types given to as and the columns of
    // the query must stay in the same order. Swapping two columns of the same type, such as the
    // two names, would compile and mix up the values.
    std::tie(stored.player_id, stored.first_name, stored.last_name, position, stored.hs_class, potential,
             stored.ovr_before, stored.ovr_after, stored.ratings_before, stored.ratings_after) =
        row.as<std::int64_t, std::string, std::string, std::string, std::int64_t, std::optional<std::string>,
               std::int32_t, std::int32_t, std::string, std::string>();
    stored.position = parse_stored_position(position);
    stored.potential = potential.value_or("");
    return stored;
}

// The largest gains first; equal gains by player id.
json::OrderedJson development_report(db::Connection& connection, std::int64_t program_id) {
    // The report is for the year in the game row, which both selects the development rows and is
    // passed on to development_entry.
    const GameRow game = load_game_row(connection);
    json::OrderedJson answer = json::OrderedJson::array();
    // The join leaves out players with no development row this year, and the status filter those
    // no longer rostered. Sorting by the difference puts a player going from 60 to 68 (gain 8)
    // ahead of one going from 75 to 78 (gain 3), and players who lost ground come last. The id
    // makes the order of equal gains the same on each read.
    for (const auto& row : connection.query(
             "SELECT p.id, p.first_name, p.last_name, p.position, p.hs_class, p.potential, d.ovr_before, "
             "d.ovr_after, d.ratings_before, d.ratings_after FROM development d JOIN players p ON p.id = d.player_id "
             "WHERE d.year = ?1 AND p.program_id = ?2 AND p.status = 'rostered' "
             "ORDER BY d.ovr_after - d.ovr_before DESC, p.id",
             game.year, program_id)) {
        // The stored row goes through two steps: the reader gives it typed fields, and
        // development_entry derives what the page shows, such as the class text, the expected
        // value and the rating changes.
        const history::DevelopmentEntry entry = history::development_entry(read_development_report_row(row), game.year);
        json::OrderedJson out = json::OrderedJson::object();
        out["player_id"] = entry.player_id;
        out["name"] = entry.name;
        out["position"] = entry.position;
        out["class"] = entry.class_text;
        out["potential"] = entry.potential;
        out["ovr_before"] = entry.ovr_before;
        out["ovr_after"] = entry.ovr_after;
        out["expected"] = entry.expected;
        // Written for each player even when there are no rating changes, so the key is present
        // with an empty array.
        json::OrderedJson ratings = json::OrderedJson::array();
        for (const history::RatingChange& change : entry.ratings) {
            json::OrderedJson r = json::OrderedJson::object();
            r["name"] = change.name;
            r["before"] = change.before;
            r["after"] = change.after;
            ratings.push_back(std::move(r));
        }
        out["ratings"] = std::move(ratings);
        answer.push_back(std::move(out));
    }
    return answer;
}

}  // namespace

// Binds the three player commands to their functions. Each takes a single id of the same type, but
// the first two expect a player and development_report a program, which the compiler cannot tell
// apart.
void register_player_commands(CommandTable& table) {
    table.on_save<std::int64_t>("player_profile", [](OpenSave& save, std::int64_t player_id) {
        return player_profile(save.connection, player_id);
    });
    table.on_save<std::int64_t>("player_history", [](OpenSave& save, std::int64_t player_id) {
        return player_history(save.connection, player_id);
    });
    table.on_save<std::int64_t>("development_report", [](OpenSave& save, std::int64_t program_id) {
        return development_report(save.connection, program_id);
    });
}

}  // namespace bt
