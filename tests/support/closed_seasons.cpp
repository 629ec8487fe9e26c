#include "tests/support/closed_seasons.hpp"

#include <fmt/format.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/awards/award_selection_store.hpp"
#include "app/awards/rushmore_store.hpp"
#include "app/db/transaction.hpp"
#include "app/history/season_archive.hpp"
#include "app/offseason/season_close.hpp"
#include "app/stats/season_totals.hpp"

namespace bt::test {
namespace {

// A player of the source year's classes: where he plays, what, in which class, and his place among the
// players alike (by id).
struct Model {
    std::int64_t id = 0;
    std::int64_t program = 0;  // 0 without one
    std::string position;
    std::int64_t hs_class = 0;
    // Counted from 0 within the same program, position and class.
    std::int64_t place = 0;
    // Read only when a person is first written, to choose between the statuses 'unsigned' and
    // 'departed'.
    bool unsigned_recruit = false;
};

// Which player a model stands for in a copy: the same program, position and place, his class moved back.
using PersonKey = std::tuple<std::int64_t, std::string, std::int64_t, std::int64_t>;

// Takes the five classes from year - 4 to year. The order by id matters: places are handed out in
// reading order, so it makes them the same on each run.
std::vector<Model> load_models(db::Connection& connection, std::int64_t year) {
    std::vector<Model> models;
    std::map<std::tuple<std::int64_t, std::string, std::int64_t>, std::int64_t> taken;
    for (const auto& row :
         connection.query("SELECT id, COALESCE(program_id, 0), position, hs_class, status = 'unsigned' FROM players "
                          "WHERE hs_class BETWEEN ?1 - 4 AND ?1 ORDER BY id",
                          year)) {
        Model model{
            row.get<std::int64_t>(0), row.get<std::int64_t>(1), row.get<std::string>(2), row.get<std::int64_t>(3), 0,
            row.get<bool>(4)};
        // A missing map entry starts at 0, so the third shortstop by id of one program and class
        // gets place 2.
        model.place = taken[{model.program, model.position, model.hs_class}]++;
        models.push_back(std::move(model));
    }
    return models;
}

// Reads the columns from the open database, so a column added to the schema later is copied
// without a change here.
std::vector<std::string> columns_of(db::Connection& connection, const std::string& table) {
    std::vector<std::string> columns;
    for (const auto& row : connection.query("SELECT name FROM pragma_table_info(?1) ORDER BY cid", table)) {
        columns.push_back(row.get<std::string>(0));
    }
    return columns;
}

// "INSERT INTO table (columns) SELECT expressions FROM table t {rest}": every column copied from t but
// those `replace` gives an expression for; a column replaced by an empty text is left to its default.
std::string copy_sql(db::Connection& connection, const std::string& table,
                     const std::map<std::string, std::string>& replace, const std::string& rest) {
    std::string columns;
    std::string values;
    for (const std::string& column : columns_of(connection, table)) {
        const auto found = replace.find(column);
        // For columns id, year and rank with id replaced by an empty text and year by ?1, the
        // result inserts (year, rank) and selects ?1, t.rank. A key in replace that matches no
        // column is ignored.
        if (found != replace.end() && found->second.empty()) continue;
        columns += (columns.empty() ? "" : ", ") + column;
        values += (values.empty() ? "" : ", ") + (found == replace.end() ? "t." + column : found->second);
    }
    return fmt::format("INSERT INTO {0} ({1}) SELECT {2} FROM {0} t {3}", table, columns, values, rest);
}

// The statements of one copy. Their parameters: ?1 the copy's year, ?2 the source year, ?3 how many
// years back, ?4 the games' id offset, ?5 the brackets'.
std::vector<std::string> copy_statements(db::Connection& connection) {
    // These are inner joins, so a row whose player is not among the models is left out of the
    // copy.
    const std::string by_player = "JOIN temp.closed_players m ON m.source_id = t.player_id";
    const std::string by_recruit = "JOIN temp.closed_players m ON m.source_id = t.recruit_id";
    // Names all five parameters in each statement. The conditions hold for the values bound, and
    // they let one call with the same five arguments run the whole list, even where a statement
    // needs only the source year.
    const std::string all_params =
        "?1 IS NOT NULL AND ?2 IS NOT NULL AND ?3 IS NOT NULL AND ?4 IS NOT NULL AND "
        "?5 IS NOT NULL";
    const auto of_year = [&](const std::string& join) {
        return fmt::format("{} WHERE t.year = ?2 AND {}", join, all_params);
    };
    std::vector<std::string> sql;
    // Brackets come before their teams and games, and games before their box lines, so a copied
    // row refers to one that is already there. Each statement selects by the source year, so
    // copies made earlier are not copied again.
    sql.push_back(copy_sql(connection, "brackets", {{"id", "t.id + ?5"}, {"year", "?1"}}, of_year("")));
    sql.push_back(
        copy_sql(connection, "bracket_teams", {{"bracket_id", "t.bracket_id + ?5"}},
                 fmt::format("WHERE t.bracket_id IN (SELECT id FROM brackets WHERE year = ?2) AND {}", all_params)));
    // A game without a bracket keeps a null bracket_id, since null plus an offset is null.
    sql.push_back(copy_sql(connection, "games",
                           {{"id", "t.id + ?4"}, {"year", "?1"}, {"bracket_id", "t.bracket_id + ?5"}}, of_year("")));
    for (const std::string table : {"batting_lines", "pitching_lines"}) {
        sql.push_back(copy_sql(
            connection, table, {{"game_id", "t.game_id + ?4"}, {"player_id", "m.person_id"}},
            fmt::format("{} WHERE t.game_id IN (SELECT id FROM games WHERE year = ?2) AND {}", by_player, all_params)));
    }
    for (const std::string table :
         {"player_seasons", "player_fielding", "awards", "award_finalists", "development", "training"}) {
        sql.push_back(copy_sql(connection, table, {{"year", "?1"}, {"player_id", "m.person_id"}}, of_year(by_player)));
    }
    sql.push_back(
        copy_sql(connection, "commitments", {{"year", "?1"}, {"recruit_id", "m.person_id"}}, of_year(by_recruit)));
    sql.push_back(
        copy_sql(connection, "scouting_reports", {{"year", "?1"}, {"recruit_id", "m.person_id"}}, of_year(by_recruit)));
    // The empty id leaves the database to number the new rows; no other copied row has to find
    // them by an offset.
    sql.push_back(copy_sql(connection, "recruit_pitches", {{"id", ""}, {"year", "?1"}, {"recruit_id", "m.person_id"}},
                           of_year(by_recruit)));
    for (const std::string table :
         {"seasons", "preseason_rankings", "evaluations", "coach_awards", "budgets", "job_offers"}) {
        sql.push_back(copy_sql(connection, table, {{"year", "?1"}}, of_year("")));
    }
    // ready_year moves back by the same distance as the start, so a project started in 2030 and
    // ready in 2032 becomes, two years back, one of 2028 ready in 2030.
    sql.push_back(copy_sql(connection, "projects",
                           {{"id", ""}, {"started_year", "?1"}, {"ready_year", "t.ready_year - ?3"}},
                           fmt::format("WHERE t.started_year = ?2 AND {}", all_params)));
    // Selected by the year of leaving, so boosters still present are not duplicated.
    sql.push_back(copy_sql(
        connection, "boosters",
        {{"id", ""}, {"joined_year", "t.joined_year - ?3"}, {"left_year", "?1"}, {"met_year", "t.met_year - ?3"}},
        fmt::format("WHERE t.left_year = ?2 AND {}", all_params)));
    // Only coaches whose source-year evaluation ended in 'retired' are added again, under new ids.
    sql.push_back(copy_sql(connection, "coaches", {{"id", ""}, {"hired_year", "t.hired_year - ?3"}},
                           fmt::format("WHERE t.id IN (SELECT coach_id FROM evaluations WHERE year = ?2 AND "
                                       "outcome = 'retired') AND {}",
                                       all_params)));
    return sql;
}

}  // namespace

void write_closed_seasons(db::Connection& connection, const ClosedSeasons& seasons) {
    const std::int64_t source = seasons.source_year;
    db::Transaction tx(connection);
    const std::vector<Model> models = load_models(connection, source);

    // Every player the copies stand for, each written once, in the order the copies first need them.
    std::int64_t next_id = connection.query_value<std::int64_t>("SELECT COALESCE(MAX(id), 0) + 1 FROM players");
    std::map<PersonKey, std::int64_t> people;
    // Copies the model's whole player row except for id, class, status and program; program 0 is
    // turned back into null.
    const std::string add_person = copy_sql(
        connection, "players", {{"id", "?1"}, {"hs_class", "?2"}, {"status", "?3"}, {"program_id", "NULLIF(?4, 0)"}},
        "WHERE t.id = ?5");
    connection.execute("CREATE TEMP TABLE closed_players (source_id INTEGER PRIMARY KEY, person_id INTEGER NOT NULL)");
    const std::vector<std::string> copies = copy_statements(connection);
    // One more than the highest id, so the shifted ranges cannot meet. With a highest game id of
    // 100 the step is 101: game 7 becomes 108 one year back and 209 two years back.
    const auto game_step = connection.query_value<std::int64_t>("SELECT COALESCE(MAX(id), 0) + 1 FROM games");
    const auto bracket_step = connection.query_value<std::int64_t>("SELECT COALESCE(MAX(id), 0) + 1 FROM brackets");

    // Runs from the oldest year to the newest, so people get their ids in that order.
    for (int back = seasons.count; back >= 1; --back) {
        const std::int64_t year = source - back;
        // The table holds one copy's mapping at a time; a leftover row would clash with the next
        // copy's source_id.
        connection.execute("DELETE FROM temp.closed_players");
        for (const Model& model : models) {
            // This shift joins careers across copies. With source year 2030, a model of class 2028
            // two years back and one of class 2027 one year back both give class 2026, so with
            // equal program, position and place they are one person.
            const PersonKey key{model.program, model.position, model.place, model.hs_class - back};
            auto [found, added] = people.try_emplace(key, next_id);
            // The first model to need a person supplies the copied columns and the status; later
            // models with the same key only reuse the id.
            if (added) {
                connection.execute(add_person, next_id, model.hs_class - back,
                                   model.unsigned_recruit ? "unsigned" : "departed", model.program, model.id);
                ++next_id;
            }
            connection.execute("INSERT INTO temp.closed_players (source_id, person_id) VALUES (?1, ?2)", model.id,
                               found->second);
        }
        for (const std::string& sql : copies) {
            connection.execute(sql, year, source, std::int64_t{back}, game_step * back, bracket_step * back);
        }
        recount_season_totals(connection, year);
    }
    connection.execute("DROP TABLE temp.closed_players");

    // The mountains are cleared and carved again from the oldest year on, since the new years lie
    // before those already carved.
    connection.execute("DELETE FROM rushmore_events");
    connection.execute("DELETE FROM rushmore_faces");
    for (int back = seasons.count; back >= 1; --back) {
        // With 10 copies and carve_every 4, this picks the 4th, 8th and last copy: 7, 3 and 1
        // years back. carve_every must not be 0 when there are two or more copies.
        if (back == 1 || (seasons.count - back + 1) % seasons.carve_every == 0)
            update_rushmore(connection, source - back);
    }
    // Covers the source year and each later year that has program seasons.
    for (const auto& row :
         connection.query("SELECT DISTINCT year FROM seasons WHERE year >= ?1 ORDER BY year", source)) {
        update_rushmore(connection, row.get<std::int64_t>(0));
    }
    tx.commit();
}

void close_played_weeks_as_year_before(db::Connection& db, std::int64_t year, int filings, std::int64_t user_program) {
    const std::int64_t closed = year - 1;
    db::Transaction tx(db);
    // The open year must have its games in the table already; filing n adds n times this step to
    // each id, which keeps the filings apart.
    const auto step = db.query_value<std::int64_t>("SELECT MAX(id) + 1 FROM games");
    for (std::int64_t filing = 1; filing <= filings; ++filing) {
        // Only games with a score are taken. The third filing moves day 5 to day 33, and as the
        // copies lie in another year, the next filing does not pick them up.
        db.execute(
            "INSERT INTO games (id, year, day, stage, slot, conference, home_id, away_id, home_runs, away_runs, "
            "home_hits, away_hits, home_errors, away_errors, linescore, managed) SELECT id + ?1, ?2, day + ?3, stage, "
            "slot, conference, home_id, away_id, home_runs, away_runs, home_hits, away_hits, home_errors, "
            "away_errors, linescore, managed FROM games WHERE year = ?4 AND home_runs IS NOT NULL",
            step * filing, closed, 14 * (filing - 1), year);
        for (const std::string table : {"batting_lines", "pitching_lines"}) {
            // Only game_id changes, so the lines stay with the save's real players, unlike in
            // write_closed_seasons.
            const std::string sql = copy_sql(db, table, {{"game_id", "t.game_id + ?1"}},
                                             "WHERE t.game_id IN (SELECT id FROM games WHERE year = ?2 AND home_runs "
                                             "IS NOT NULL)");
            db.execute(sql, step * filing, year);
        }
    }
    // The totals are recounted while the box lines of all filed games are still there; pruning
    // comes last.
    recount_season_totals(db, closed);
    db.execute(
        "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, rotation, bullpen) "
        "SELECT ?1, program_id, rank, power, lineup, defense, rotation, bullpen FROM preseason_rankings "
        "WHERE year = ?2",
        closed, year);
    close_season_records(db, closed);
    archive_player_seasons(db, closed);
    select_awards(db, closed);
    // Scores are spread by program id to give varied but repeatable values: program 45 gets score
    // 55, grade 2 and security 75. Scores run from 40 to 69 and grades from -12 to 18.
    db.execute(
        "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, outcome) "
        "SELECT id, ?1, program_id, 50, 40 + program_id % 30, program_id % 31 - 12, 30 + program_id % 60, 1, "
        "'kept' FROM coaches WHERE role = 'head' AND program_id IS NOT NULL",
        closed);
    prune_ai_box_lines(db, closed, user_program);
    tx.commit();
}

}  // namespace bt::test
