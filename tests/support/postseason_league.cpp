/*
 * Writes a league straight into the tables, stores a played regular season, then scores later
 * games one day at a time. insert_league comes first: play_regular_season pairs up the ids in the
 * League it returns, and set_phase updates the game row it wrote. A NULL home_runs marks a game as
 * unplayed, so play_next_day passes over the regular season, which is stored with its scores.
 */
#include "support/postseason_league.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "app/game/game_row.hpp"
#include "app/season/postseason_progress.hpp"

namespace bt::test {

// Multiplying modulo the prime 1009 scatters the ids: program 27 gets 999 and program 28 gets 27.
// Two ids tie only when they differ by a multiple of 1009.
std::int64_t strength(std::int64_t program_id) { return (program_id * 37) % 1009; }

std::vector<std::int64_t> League::by_strength(std::size_t conference_index) const {
    // Sorts a copy, so the id order that play_regular_season pairs by is kept. The index counts
    // from 0, and at() throws when it is out of range.
    std::vector<std::int64_t> ids = conferences.at(conference_index);
    std::sort(ids.begin(), ids.end(), [](std::int64_t a, std::int64_t b) { return strength(a) > strength(b); });
    return ids;
}

League insert_league(db::Connection& connection, const std::vector<int>& sizes, std::string_view phase) {
    connection.execute(
        "INSERT INTO game (id, name, seed, created_at, year, phase) VALUES (1, 'Postseason', 7, "
        "'2027-01-01 00:00:00', ?1, ?2)",
        kLeagueYear, phase);
    League league;
    // Runs on across conferences: sizes {3, 2} give programs 1 to 3 to the first and 4 and 5 to
    // the second.
    std::int64_t id = 0;
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        const auto conference_id = static_cast<std::int64_t>(c) + 1;
        connection.execute("INSERT INTO conferences (id, name, abbrev) VALUES (?1, ?2, ?3)", conference_id,
                           fmt::format("Conference {}", conference_id), fmt::format("C{}", conference_id));
        league.conferences.emplace_back();
        for (int i = 0; i < sizes[c]; ++i) {
            ++id;
            connection.execute(
                "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
                "roster_limit) VALUES (?1, ?2, ?3, 'Team', 'Town', 'ST', 35.0, -90.0, 50, 34)",
                id, conference_id, fmt::format("School {}", id));
            league.conferences.back().push_back(id);
            league.programs.push_back(id);
        }
    }
    return league;
}

namespace {

void insert_played(db::Connection& connection, std::int32_t day, bool conference, std::int64_t home,
                   std::int64_t away) {
    const bool home_won = strength(home) > strength(away);
    connection.execute(
        "INSERT INTO games (year, day, stage, conference, home_id, away_id, home_runs, away_runs) "
        "VALUES (?1, ?2, 'regular', ?3, ?4, ?5, ?6, ?7)",
        kLeagueYear, day, conference ? 1 : 0, home, away, home_won ? 5 : 2, home_won ? 1 : 4);
}

}  // namespace

void play_regular_season(db::Connection& connection, const League& league, std::int32_t last_day, std::int64_t offset) {
    std::int32_t day = 0;
    for (const auto& members : league.conferences) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                // The parity of i + j picks the host: member 0 hosts member 2, but member 1 hosts
                // member 0.
                insert_played(connection, day, true, (i + j) % 2 == 0 ? members[i] : members[j],
                              (i + j) % 2 == 0 ? members[j] : members[i]);
                // Carries over between conferences and wraps before last_day: with 97 it runs from
                // 0 to 96 and back to 0. last_day must not be 0 here.
                day = (day + 1) % last_day;
            }
        }
    }
    const auto n = static_cast<std::int64_t>(league.programs.size());
    // An empty league is tested first because the remainder needs a nonzero n. A multiple of n
    // would pair each program with itself, so it adds no games.
    if (n == 0 || offset % n == 0) return;
    for (std::int64_t i = 0; i < n; ++i) {
        // Each program hosts once and visits once: with 20 programs and offset 13, program 1 hosts
        // 14 and visits 8.
        insert_played(connection, last_day, false, league.programs[static_cast<std::size_t>(i)],
                      league.programs[static_cast<std::size_t>((i + offset) % n)]);
    }
}

void set_phase(db::Connection& connection, std::string_view phase) {
    connection.execute("UPDATE game SET phase = ?1 WHERE id = 1", phase);
}

bool stronger_wins(std::int64_t home_id, std::int64_t away_id, std::int64_t) {
    return strength(home_id) > strength(away_id);
}

std::int32_t play_next_day(db::Connection& connection, const HomeWins& home_wins) {
    const auto day = connection.query_value<std::optional<std::int32_t>>(
        "SELECT MIN(day) FROM games WHERE year = ?1 AND home_runs IS NULL", kLeagueYear);
    // MIN over no rows is NULL, so an empty optional means that no unplayed game is left in the
    // year.
    if (!day) return -1;
    const auto rows = connection.query(
        "SELECT id, home_id, away_id, slot FROM games WHERE year = ?1 AND day = ?2 AND home_runs IS NULL ORDER BY id",
        kLeagueYear, *day);
    for (const auto& row : rows) {
        const auto [id, home, away, slot] = row.as<std::int64_t, std::int64_t, std::int64_t, std::int64_t>();
        const bool home_won = home_wins(home, away, slot);
        connection.execute("UPDATE games SET home_runs = ?1, away_runs = ?2 WHERE id = ?3", home_won ? 6 : 3,
                           home_won ? 2 : 7, id);
    }
    // Runs after the whole day is scored, so the step sees every result of that day.
    advance_postseason(connection, load_game_row(connection));
    return *day;
}

// The loop goes on for any answer from 0 up because day 0 is a real day; only -1 ends it.
int play_out(db::Connection& connection, const HomeWins& home_wins) {
    int days = 0;
    while (play_next_day(connection, home_wins) >= 0) ++days;
    return days;
}

// NULLs become numbers that stand apart: champion 0 for an undecided bracket, -1 runs for an
// unplayed game, which a score of 0 could not show. Sorting by key makes equal states give equal
// text.
std::string dump_postseason(db::Connection& connection) {
    std::string out;
    for (const auto& row : connection.query("SELECT id, year, stage, number, format, first_day, "
                                            "COALESCE(champion_id, 0) FROM brackets ORDER BY id")) {
        const auto [id, year, stage, number, format, first_day, champion] =
            row.as<std::int64_t, std::int64_t, std::string, std::int64_t, std::string, std::int64_t, std::int64_t>();
        out += fmt::format("bracket {} {} {} {} {} {} {}\n", id, year, stage, number, format, first_day, champion);
    }
    for (const auto& row : connection.query("SELECT bracket_id, seed, program_id FROM bracket_teams ORDER BY 1, 2")) {
        const auto [bracket, seed, program] = row.as<std::int64_t, std::int64_t, std::int64_t>();
        out += fmt::format("seed {} {} {}\n", bracket, seed, program);
    }
    for (const auto& row : connection.query("SELECT id, day, stage, bracket_id, slot, home_id, away_id, "
                                            "COALESCE(home_runs, -1), COALESCE(away_runs, -1) FROM games "
                                            "WHERE stage <> 'regular' ORDER BY id")) {
        const auto [id, day, stage, bracket, slot, home, away, home_runs, away_runs] =
            row.as<std::int64_t, std::int64_t, std::string, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                   std::int64_t, std::int64_t>();
        out += fmt::format("game {} {} {} {} {} {} {} {} {}\n", id, day, stage, bracket, slot, home, away, home_runs,
                           away_runs);
    }
    return out;
}

}  // namespace bt::test
