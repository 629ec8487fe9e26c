/*
 * Reads one played game from the save into a box score and turns that into JSON. Loading takes the
 * totals of both sides and the line score from the game's row, then fills in each side's names,
 * batters and pitchers by its program id. Writing needs no database and works from the loaded
 * struct alone. Team 0 is the away side and team 1 the home side throughout, and the JSON keeps
 * that order without labelling the sides.
 */
#include "app/results/box_score.hpp"

#include "engine/json/write.hpp"
#include "engine/results/box_text.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {
namespace {

using json::OrderedJson;

// Needs team.program_id set beforehand and adds to the two player lists, so it is meant to run
// once on a fresh team. Runs, hits, errors and innings are not touched here; they come from the
// game's row.
void load_team(db::Connection& connection, std::int64_t game_id, BoxTeam& team) {
    std::tie(team.school, team.nickname) =
        connection.query_one("SELECT school, nickname FROM programs WHERE id = ?1", team.program_id)
            .as<std::string, std::string>();

    // Columns are read by place, so the select list, the tied fields and the type list below must
    // change together. The inner join leaves out a line whose player has no row, and the slot
    // gives the batting order.
    db::Statement batting = connection.cached(
        "SELECT b.player_id, p.first_name, p.last_name, b.position, b.ab, b.r, b.h, b.rbi, b.bb, b.so, b.doubles, "
        "b.triples, b.hr, b.sb, b.entered FROM batting_lines b JOIN players p ON p.id = b.player_id "
        "WHERE b.game_id = ?1 AND b.program_id = ?2 ORDER BY b.slot");
    batting.bind(game_id, team.program_id);
    while (batting.step()) {
        BoxBatter b;
        std::string first;
        std::string last;
        std::tie(b.player_id, first, last, b.position, b.ab, b.r, b.h, b.rbi, b.bb, b.so, b.doubles, b.triples, b.hr,
                 b.sb, b.entered) =
            batting.as<std::int64_t, std::string, std::string, std::string, std::uint32_t, std::uint32_t, std::uint32_t,
                       std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                       std::uint32_t, std::optional<std::string>>();
        b.name = box_short_name(first, last);
        team.batting.push_back(std::move(b));
    }

    // Pitchers come in the order of seq. The decision is optional because the column may be NULL,
    // while a NULL in the counts has no place to go.
    db::Statement pitching = connection.cached(
        "SELECT l.player_id, p.first_name, p.last_name, l.outs, l.h, l.r, l.er, l.bb, l.so, l.hr, l.pitches, "
        "l.decision FROM pitching_lines l JOIN players p ON p.id = l.player_id "
        "WHERE l.game_id = ?1 AND l.program_id = ?2 ORDER BY l.seq");
    pitching.bind(game_id, team.program_id);
    while (pitching.step()) {
        BoxPitcher p;
        std::string first;
        std::string last;
        std::tie(p.player_id, first, last, p.outs, p.h, p.r, p.er, p.bb, p.so, p.hr, p.pitches, p.decision) =
            pitching
                .as<std::int64_t, std::string, std::string, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                    std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::optional<std::string>>();
        p.name = box_short_name(first, last);
        team.pitching.push_back(std::move(p));
    }
}

// The entered and decision keys are written for every player, through json::nullable, so a reader
// finds the key even where the save holds no value.
OrderedJson write_team(const BoxTeam& t) {
    OrderedJson batting = OrderedJson::array();
    for (const BoxBatter& b : t.batting) {
        batting.push_back(OrderedJson{{"player_id", b.player_id},
                                      {"name", b.name},
                                      {"position", b.position},
                                      {"ab", b.ab},
                                      {"r", b.r},
                                      {"h", b.h},
                                      {"rbi", b.rbi},
                                      {"bb", b.bb},
                                      {"so", b.so},
                                      {"doubles", b.doubles},
                                      {"triples", b.triples},
                                      {"hr", b.hr},
                                      {"sb", b.sb},
                                      {"entered", json::nullable(b.entered)}});
    }
    OrderedJson pitching = OrderedJson::array();
    for (const BoxPitcher& p : t.pitching) {
        // A pitcher's work stays a count of outs, not innings: 19 outs is six and a third innings,
        // and turning it into that form is left to the reader of the JSON.
        pitching.push_back(OrderedJson{{"player_id", p.player_id},
                                       {"name", p.name},
                                       {"outs", p.outs},
                                       {"h", p.h},
                                       {"r", p.r},
                                       {"er", p.er},
                                       {"bb", p.bb},
                                       {"so", p.so},
                                       {"hr", p.hr},
                                       {"pitches", p.pitches},
                                       {"decision", json::nullable(p.decision)}});
    }
    return OrderedJson{{"program_id", t.program_id},
                       {"school", t.school},
                       {"nickname", t.nickname},
                       {"runs", t.runs},
                       {"hits", t.hits},
                       {"errors", t.errors},
                       {"innings", t.innings},
                       {"batting", std::move(batting)},
                       {"pitching", std::move(pitching)}};
}

}  // namespace

BoxScore load_box_score(db::Connection& connection, std::int64_t game_id) {
    const std::optional<db::Row> row = connection.query_optional(
        "SELECT year, day, stage, away_id, home_id, away_runs, home_runs, away_hits, home_hits, away_errors, "
        "home_errors, linescore FROM games WHERE id = ?1",
        game_id);
    // Column 6, counted from 0, is home_runs. NULL there marks a game not yet played, while a
    // stored 0 is a played game in which the home side did not score. Both refusals must come
    // before the row is unpacked below, where the runs are read as plain numbers with no room for
    // NULL.
    if (!row) raise(AppError::fixed("no such game"));
    // A game still to be played is a plain refusal: asking for it early damages nothing.
    if (row->column(6).storage == db::Storage::Null) raise(AppError::fixed("that game hasn't been played"));

    BoxScore box;
    box.id = game_id;
    // References into the box, so what is filled in below lands in the result itself.
    BoxTeam& away = box.teams[0];
    BoxTeam& home = box.teams[1];
    std::string linescore;
    std::tie(box.year, box.day, box.stage, away.program_id, home.program_id, away.runs, home.runs, away.hits, home.hits,
             away.errors, home.errors, linescore) =
        row->as<std::int64_t, std::int32_t, std::string, std::int64_t, std::int64_t, std::uint32_t, std::uint32_t,
                std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::string>();
    // Entry 0 holds the away side's innings and entry 1 the home side's, the same order as the
    // teams.
    auto innings = parse_linescore(linescore);
    away.innings = std::move(innings[0]);
    home.innings = std::move(innings[1]);
    // Runs only now because the lookups use the program ids unpacked from the game's row above.
    load_team(connection, game_id, away);
    load_team(connection, game_id, home);
    return box;
}

// Week and weekday are both worked out from the stored day at this point; the day itself is not
// written.
json::OrderedJson write_box_score(const BoxScore& box) {
    return OrderedJson{{"id", box.id},
                       {"year", box.year},
                       {"week", week_number(box.day)},
                       {"weekday", std::string(weekday_name(box.day))},
                       {"stage", box.stage},
                       {"teams", OrderedJson::array({write_team(box.teams[0]), write_team(box.teams[1])})}};
}

}  // namespace bt
