// The records book: the top ten of every statistic, one statistic's whole ranking, and the lists of
// years, conferences and programs the book can be asked about.

#include "app/command/dispatcher.hpp"
#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/records/leader_lines.hpp"

namespace bt {
namespace {

json::OrderedJson records_meta(db::Connection& connection) {
    json::OrderedJson out = json::OrderedJson::object();
    json::OrderedJson years = json::OrderedJson::array();
    // The years with a scored game or an archived season, found a year at a time through the tables'
    // year indexes rather than by reading every game and season row.
    for (const auto& row : connection.query(
             "WITH RECURSIVE g(year) AS (SELECT MIN(year) FROM games UNION ALL SELECT (SELECT MIN(year) FROM games "
             "WHERE year > g.year) FROM g WHERE g.year IS NOT NULL), s(year) AS (SELECT MIN(year) FROM player_seasons "
             "UNION ALL SELECT (SELECT MIN(year) FROM player_seasons WHERE year > s.year) FROM s WHERE s.year IS NOT "
             "NULL) SELECT year FROM g WHERE EXISTS (SELECT 1 FROM games x WHERE x.year = g.year AND x.home_runs IS "
             "NOT NULL) UNION SELECT year FROM s WHERE year IS NOT NULL ORDER BY year DESC")) {
        years.push_back(row.get<std::int64_t>(0));
    }
    json::OrderedJson programs = json::OrderedJson::array();
    for (const auto& row : connection.query("SELECT id, school FROM programs ORDER BY school, id")) {
        json::OrderedJson program = json::OrderedJson::object();
        program["id"] = row.get<std::int64_t>(0);
        program["school"] = row.get<std::string>(1);
        programs.push_back(std::move(program));
    }
    json::OrderedJson award_years = json::OrderedJson::array();
    // The award years newest first, a year at a time through the awards' year index.
    for (const auto& row :
         connection.query("WITH RECURSIVE a(year) AS (SELECT MAX(year) FROM awards UNION ALL SELECT (SELECT MAX(year) "
                          "FROM awards WHERE year < a.year) FROM a WHERE a.year IS NOT NULL) SELECT year FROM a WHERE "
                          "year IS NOT NULL")) {
        award_years.push_back(row.get<std::int64_t>(0));
    }
    json::OrderedJson conferences = json::OrderedJson::array();
    for (const auto& row : connection.query("SELECT id, name, abbrev FROM conferences ORDER BY name, id")) {
        json::OrderedJson conference = json::OrderedJson::object();
        conference["id"] = row.get<std::int64_t>(0);
        conference["name"] = row.get<std::string>(1);
        conference["abbrev"] = row.get<std::string>(2);
        conferences.push_back(std::move(conference));
    }
    out["years"] = std::move(years);
    out["award_years"] = std::move(award_years);
    out["conferences"] = std::move(conferences);
    out["programs"] = std::move(programs);
    return out;
}

// The chosen tables, read in one transaction: the book makes thousands of small reads (a name for every
// row of a whole ranking), and each one outside a transaction takes and drops the save's read lock.
JsonText read_leaders(OpenSave& save, const records::Span& span, const Scope& scope,
                      const records::StatChoice& choice) {
    db::Transaction read(save.connection);
    const GameRow game = load_game_row(save.connection);
    JsonText text{leaders_text(save.connection, span, scope, game.year, choice)};
    read.commit();
    return text;
}

}  // namespace

void register_records_commands(CommandTable& table) {
    table.on_save<records::Span, Scope>("leaders", [](OpenSave& save, const records::Span& span, const Scope& scope) {
        return read_leaders(save, span, scope, records::StatChoice::all());
    });
    table.on_save<records::Span, Scope, std::string, bool>(
        "leaderboard",
        [](OpenSave& save, const records::Span& span, const Scope& scope, const std::string& stat, bool pitching) {
            return read_leaders(save, span, scope, records::StatChoice::one(stat, pitching));
        });
    table.on_save("records_meta", [](OpenSave& save) { return records_meta(save.connection); });
}

}  // namespace bt
