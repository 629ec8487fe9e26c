/*
 * Grades the head coaches for the year just played and carries out what follows from the grades.
 * Facts shared by the league are loaded once into maps and a GradingLeague; then each coach's own
 * facts are collected, graded by the engine, stored and acted on. Computer coaches leave their
 * posts inside the loop, while a firing of the user's coach is only remembered. The job offers
 * come last, because they depend on the posts vacated and the evaluations written before them.
 */
#include "app/career/coach_evaluations.hpp"

#include <map>
#include <vector>

#include "app/career/head_coach.hpp"
#include "app/career/job_offers.hpp"
#include "app/game/rules_store.hpp"
#include "app/game/stored_values.hpp"
#include "app/recruiting/class_ranks.hpp"
#include "engine/career/grading.hpp"

namespace bt {
namespace {

// The part of a season that grading uses; rpi_rank stays empty when the season has no stored rank.
struct SeasonRow {
    std::int64_t prestige_before = 0;
    std::optional<std::int64_t> rpi_rank;
    Finish finish = Finish::None;
};

std::map<std::int64_t, SeasonRow> load_season_rows(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, SeasonRow> seasons;
    for (const db::Row& row :
         connection.query("SELECT program_id, prestige_before, rpi_rank, finish FROM seasons WHERE year = ?1", year)) {
        seasons[row.get<std::int64_t>(0)] = {row.get<std::int64_t>(1), row.get<std::optional<std::int64_t>>(2),
                                             parse_stored_finish(row.get<std::string>(3))};
    }
    return seasons;
}

// A program without a preseason ranking has no entry here, which find_in answers as an empty
// value.
std::map<std::int64_t, std::int64_t> load_preseason_ranks(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, std::int64_t> ranks;
    for (const db::Row& row : connection.query("SELECT program_id, rank FROM preseason_rankings WHERE year = ?1", year))
        ranks[row.get<std::int64_t>(0)] = row.get<std::int64_t>(1);
    return ranks;
}

// Answers empty instead of 0, so that an unranked program can't be mistaken for a ranked one.
std::optional<std::int64_t> find_in(const std::map<std::int64_t, std::int64_t>& map, std::int64_t key) {
    const auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

// The thirteen values are bound by position and must follow the column list. The outcome is stored
// as text and may still be changed to 'kept' by make_job_offers.
void write_evaluation(db::Connection& connection, const Evaluation& e) {
    connection.execute(
        "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, recruiting, class_rank, "
        "expected_class_rank, grade, security, seasons, outcome, points) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
        e.coach_id, e.year, e.program_id, e.expectation, e.score, e.recruiting, e.class_rank, e.expected_class_rank,
        e.grade, e.security, e.seasons, to_text(e.outcome), e.points);
}

}  // namespace

// Meant to run once per year, since the points are added on top of the coach's stored total.
void evaluate_coaches(db::Connection& connection, const GameRow& game) {
    const std::int64_t year = game.year;
    const Rules rules = load_rules(connection);
    const auto seasons = load_season_rows(connection, year);
    const auto preseason = load_preseason_ranks(connection, year);

    GradingLeague league;
    league.seed = static_cast<std::uint64_t>(game.seed);
    league.year = year;
    league.programs = count_programs(connection);
    league.field = rules.field;
    league.coach_firing = rules.coach_firing;
    // Takes the year before the graded one: grading 2030 ranks with 2029.
    league.class_ranks = rank_recruiting_classes(connection, year - 1);
    std::vector<ProgramPrestige> standing;
    // Uses the prestige from before the season, so the results being graded don't shift the class
    // ranks expected of each program.
    for (const auto& [program_id, season] : seasons) standing.push_back({program_id, season.prestige_before});
    league.expected_class_ranks = expected_class_ranks(standing);

    bool user_fired = false;
    // A coach without hiring data counts as hired this year, at the program's present prestige.
    for (const db::Row& row : connection.query(
             "SELECT c.id, c.program_id, COALESCE(c.hired_year, ?1), COALESCE(c.hire_prestige, p.prestige) "
             "FROM coaches c JOIN programs p ON p.id = c.program_id WHERE c.role = 'head' ORDER BY c.id",
             year)) {
        CoachSeason coach;
        coach.coach_id = row.get<std::int64_t>(0);
        coach.program_id = row.get<std::int64_t>(1);
        const auto season = seasons.find(coach.program_id);
        // Without a season there is nothing to grade: the coach gets no evaluation and no points,
        // and keeps his post.
        if (season == seasons.end()) continue;
        coach.hired_year = row.get<std::int64_t>(2);
        coach.hire_prestige = row.get<std::int64_t>(3);
        // With no user program this is false for every coach, so all of them are treated as
        // computer coaches.
        coach.users = game.user_program_id == coach.program_id;
        coach.prestige_before = season->second.prestige_before;
        coach.rpi_rank = season->second.rpi_rank;
        coach.finish = season->second.finish;
        coach.preseason_rank = find_in(preseason, coach.program_id);
        // Up to three grades, newest first, earned at this program before this year; grades from
        // earlier jobs don't count.
        for (const db::Row& grade : connection.query("SELECT grade FROM evaluations WHERE coach_id = ?1 AND "
                                                     "program_id = ?2 AND year < ?3 ORDER BY year DESC LIMIT 3",
                                                     coach.coach_id, coach.program_id, year))
            coach.earlier_grades.push_back(grade.get<double>(0));
        // Titles of the last five years, this one included, but none from before he was hired. For
        // 2030 the first bound admits 2026 onwards; a coach hired in 2028 is credited from 2028.
        coach.titles = connection.query_value<std::int64_t>(
            "SELECT COUNT(*) FROM seasons WHERE program_id = ?1 AND finish = 'champion' AND year > ?2 AND year >= ?3",
            coach.program_id, year - 5, coach.hired_year);

        const Evaluation evaluation = evaluate_head_coach(league, coach);
        // Has to be stored before make_job_offers runs, which reads this score for the reputation
        // and may rewrite the outcome.
        write_evaluation(connection, evaluation);
        if (evaluation.points > 0)
            connection.execute("UPDATE coaches SET points = points + ?1 WHERE id = ?2", evaluation.points,
                               coach.coach_id);
        // The user's coach keeps his program even when fired, because make_job_offers looks him up
        // through it.
        if (coach.users) {
            user_fired = evaluation.outcome == Outcome::Fired;
        } else if (evaluation.outcome == Outcome::Fired) {
            // Clearing the program is what opens the post; the hiring data goes too, so that the
            // old tenure doesn't follow him.
            connection.execute(
                "UPDATE coaches SET program_id = NULL, role = 'assistant', hired_year = NULL, "
                "hire_prestige = NULL WHERE id = ?1",
                coach.coach_id);
        } else if (evaluation.outcome == Outcome::Retired) {
            // His role stays 'head', but without a program he is neither graded again nor counted
            // as holding a post.
            connection.execute("UPDATE coaches SET program_id = NULL, retired = 1 WHERE id = ?1", coach.coach_id);
        }
    }

    if (!game.user_program_id) return;
    // Runs after the loop, when every post vacated this year is open.
    make_job_offers(connection, year, *game.user_program_id, user_fired);
}

}  // namespace bt
