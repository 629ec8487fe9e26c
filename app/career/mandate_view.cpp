/*
 * Collects the facts behind the athletic director's mandate and lets the engine compute it,
 * writing nothing. The cheap checks on phase, program and coach come first and answer an empty
 * value; after them the inputs are filled from the rules, the coach's tenure, the rankings and his
 * last evaluation.
 */
#include "app/career/mandate_view.hpp"

#include "app/career/head_coach.hpp"
#include "app/game/game_row.hpp"
#include "app/game/rules_store.hpp"
#include "app/game/save_readers.hpp"
#include "app/season/season_records.hpp"

namespace bt {
namespace {

// PostseasonWrap, the phase in which offers are taken, doesn't count as running.
bool season_running(Phase phase) {
    return phase == Phase::Preseason || phase == Phase::RegularSeason || phase == Phase::Postseason;
}

}  // namespace

std::optional<Mandate> load_mandate(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    if (!season_running(game.phase) || !game.user_program_id) return std::nullopt;
    const std::int64_t program_id = *game.user_program_id;
    const auto coach_id = find_head_coach(connection, program_id);
    if (!coach_id) return std::nullopt;

    const Rules rules = load_rules(connection);
    MandateInputs in;
    in.year = game.year;
    in.field = rules.field;
    in.coach_firing = rules.coach_firing;
    in.programs = count_programs(connection);
    const db::Row tenure = connection.query_one(
        "SELECT p.prestige, c.hired_year, c.hire_prestige FROM programs p JOIN coaches c ON c.id = ?2 WHERE p.id = ?1",
        program_id, *coach_id);
    // Absent hiring data is passed on as empty, unlike in evaluate_coaches, where the query fills
    // the gaps.
    std::tie(in.prestige, in.hired_year, in.hire_prestige) =
        tenure.as<std::int64_t, std::optional<std::int64_t>, std::optional<std::int64_t>>();
    // Without a ranking the field keeps its default.
    if (const auto row = connection.query_optional(
            "SELECT rank FROM preseason_rankings WHERE year = ?1 AND program_id = ?2", game.year, program_id)) {
        in.preseason_rank = row->get<std::int64_t>(0);
    }
    const SeasonResults season = load_season_records(connection, game.year);
    // Computed from the season's results as they stand now, not read from a stored rank.
    in.rpi = live_rpi_rank(season.records, season.results, program_id);
    // Looks at this program only, so a coach in a new job has no earlier security here even if he
    // was evaluated elsewhere.
    if (const auto row = connection.query_optional(
            "SELECT security FROM evaluations WHERE coach_id = ?1 AND program_id = ?2 ORDER BY year DESC LIMIT 1",
            *coach_id, program_id)) {
        in.latest_security = row->get<std::int32_t>(0);
    }
    return compute_mandate(in);
}

}  // namespace bt
