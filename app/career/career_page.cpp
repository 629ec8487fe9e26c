/*
 * Gathers the career page of the user's head coach from the open save, reading only. The coach is
 * found first, because his id selects the evaluations from which the seasons and their prestige
 * are read. Those seasons, the prestige map and the present job then go to build_career_stops,
 * which forms the stops.
 */
#include "app/career/career_page.hpp"

#include <string>

#include "app/career/head_coach.hpp"
#include "app/game/game_row.hpp"
#include "app/game/rules_store.hpp"
#include "app/game/stored_values.hpp"
#include "engine/career/evaluation.hpp"

namespace bt {
namespace {

// Starts from the evaluations, newest first, and joins the season of the same program and year. A
// year in which the coach wasn't evaluated, such as the one being played, therefore has no entry.
std::vector<CareerSeason> load_career_seasons(db::Connection& connection, std::int64_t coach_id) {
    std::vector<CareerSeason> seasons;
    for (const db::Row& row : connection.query(
             "SELECT e.year, e.program_id, p.school, s.w, s.l, s.finish, s.rpi_rank, e.expectation, e.score, "
             "e.grade, e.security, e.outcome FROM evaluations e JOIN programs p ON p.id = e.program_id "
             "JOIN seasons s ON s.program_id = e.program_id AND s.year = e.year "
             "WHERE e.coach_id = ?1 ORDER BY e.year DESC",
             coach_id)) {
        CareerSeason season;
        std::string finish;
        std::string outcome;
        // The values are matched by position, so this list, the types below and the SELECT columns
        // must keep the same order. Finish and outcome pass through strings because they are
        // stored as text.
        std::tie(season.year, season.program_id, season.school, season.w, season.l, finish, season.rpi,
                 season.expectation, season.score, season.grade, season.security, outcome) =
            row.as<std::int64_t, std::int64_t, std::string, std::uint32_t, std::uint32_t, std::string,
                   std::optional<std::int64_t>, double, double, double, std::int32_t, std::string>();
        season.finish = parse_stored_finish(finish);
        // The verdict follows the grade and the firing follows the stored outcome, so the two can
        // disagree: make_job_offers turns a withdrawn firing into 'kept' without touching the
        // grade.
        season.verdict = verdict_of_grade(season.grade);
        season.fired = outcome_is_fired(outcome);
        seasons.push_back(std::move(season));
    }
    return seasons;
}

// The prestige of the seasons the coach was evaluated in (all the stops read), not of every season.
SeasonPrestigeMap load_season_prestige(db::Connection& connection, std::int64_t coach_id) {
    SeasonPrestigeMap prestige;
    for (const db::Row& row : connection.query(
             "SELECT s.program_id, s.year, s.prestige_before, s.prestige_after FROM evaluations e JOIN seasons s ON "
             "s.program_id = e.program_id AND s.year = e.year WHERE e.coach_id = ?1",
             coach_id)) {
        const auto [program_id, year, before, after] = row.as<std::int64_t, std::int64_t, std::int64_t, std::int64_t>();
        // The key needs both parts, since the coach may have led several programs.
        prestige[{program_id, year}] = SeasonPrestige{before, after};
    }
    return prestige;
}

// Needs a user program, which it dereferences unchecked; load_coaching_career makes sure of it
// through require_user_head_coach.
CurrentStint load_current_stint(db::Connection& connection, const GameRow& game, std::int64_t coach_id) {
    CurrentStint stint;
    stint.program_id = *game.user_program_id;
    std::tie(stint.school, stint.prestige) =
        connection.query_one("SELECT school, prestige FROM programs WHERE id = ?1", stint.program_id)
            .as<std::string, std::int64_t>();
    // Without a stored hiring year the stint starts in the game's year. After an offer accepted in
    // 2030 it starts in 2031, because accept_offer stores the coming season.
    stint.first = connection.query_value<std::int64_t>("SELECT COALESCE(hired_year, ?2) FROM coaches WHERE id = ?1",
                                                       coach_id, game.year);
    return stint;
}

// Not filtered by coach, as offers are written only for the head coach of the user's program.
// Offers that lapsed in close_coaching_vacancies are stored as declined too, so they appear here
// as well.
std::vector<TurnedDownOffer> load_turned_down(db::Connection& connection) {
    std::vector<TurnedDownOffer> offers;
    for (const db::Row& row : connection.query("SELECT o.year, o.program_id, p.school, p.prestige FROM job_offers o "
                                               "JOIN programs p ON p.id = o.program_id WHERE o.status = 'declined' "
                                               "ORDER BY o.year DESC, p.prestige DESC, o.program_id")) {
        const auto [year, program_id, school, prestige] =
            row.as<std::int64_t, std::int64_t, std::string, std::int64_t>();
        offers.push_back(TurnedDownOffer{year, program_id, school, prestige});
    }
    // This sort runs after the query's ORDER BY and so has the last word on the order.
    sort_turned_down(offers);
    return offers;
}

}  // namespace

CoachingCareer load_coaching_career(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    // Must come before load_current_stint, which relies on the user program checked here.
    const std::int64_t coach_id = require_user_head_coach(connection, game);
    CoachingCareer career;
    career.name = connection.query_value<std::string>(
        "SELECT first_name || ' ' || last_name FROM coaches WHERE id = ?1", coach_id);
    career.seasons = load_career_seasons(connection, coach_id);
    // Reads career.seasons, so the seasons have to be loaded before this call.
    career.stops = build_career_stops(career.seasons, load_season_prestige(connection, coach_id),
                                      load_current_stint(connection, game, coach_id));
    career.turned_down = load_turned_down(connection);
    career.reputation = load_coach_reputation(connection, coach_id);
    career.firing = load_rules(connection).coach_firing;
    career.coach = load_coach_points(connection, coach_id);
    return career;
}

}  // namespace bt
