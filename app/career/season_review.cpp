/*
 * Gathers what Season Review shows about the user's head coach. load_evaluation_view drives the
 * rest: it checks the phase and the coach, loads his evaluation row, and lets the program named in
 * that row decide which season and grades are read. Offers and carousel are loaded for the same
 * year, and everything is collected in one EvaluationSources that build_evaluation_view turns into
 * the view. The code only reads; stored texts for outcomes and finishes are converted on the way.
 */
#include "app/career/season_review.hpp"

#include <map>
#include <string>

#include "app/career/head_coach.hpp"
#include "app/error/error.hpp"
#include "app/game/rules_store.hpp"
#include "app/game/stored_values.hpp"
#include "app/lineup/program_list.hpp"

namespace bt {
namespace {

// A text that names no Outcome reads as Kept, so an odd stored value does not stop the view from
// loading.
Outcome stored_outcome(const std::string& text) { return from_text<Outcome>(text).value_or(Outcome::Kept); }

Evaluation load_evaluation_row(db::Connection& connection, std::int64_t coach_id, std::int64_t year) {
    const auto row = connection.query_optional(
        "SELECT program_id, expectation, score, recruiting, class_rank, expected_class_rank, grade, security, "
        "seasons, outcome, points FROM evaluations WHERE coach_id = ?1 AND year = ?2",
        coach_id, year);
    if (!row) raise(AppError::fixed("no evaluation this season"));
    Evaluation e;
    e.coach_id = coach_id;
    e.year = year;
    std::string outcome;
    // Values are matched by position, so the SELECT list, this tie and the type list below must
    // change together. The outcome passes through a string because it still has to be converted.
    std::tie(e.program_id, e.expectation, e.score, e.recruiting, e.class_rank, e.expected_class_rank, e.grade,
             e.security, e.seasons, outcome, e.points) =
        row->as<std::int64_t, double, double, std::optional<double>, std::optional<std::int64_t>,
                std::optional<std::int64_t>, double, std::int32_t, std::int64_t, std::string, std::int32_t>();
    e.outcome = stored_outcome(outcome);
    return e;
}

// The school name comes with the record through an inner join, so both the season and its program
// must exist. A null RPI rank stays an empty optional.
EvaluatedSeason load_evaluated_season(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    const auto [school, w, l, rpi_rank, finish] =
        connection
            .query_one(
                "SELECT p.school, s.w, s.l, s.rpi_rank, s.finish FROM seasons s "
                "JOIN programs p ON p.id = s.program_id WHERE s.program_id = ?1 AND s.year = ?2",
                program_id, year)
            .as<std::string, std::uint32_t, std::uint32_t, std::optional<std::int64_t>, std::string>();
    return EvaluatedSeason{school, w, l, rpi_rank, parse_stored_finish(finish)};
}

// Newest first, at most four, the given year included: for year 8 of a long stint, the grades of
// years 8, 7, 6 and 5. Years at other programs are left out, so a coach in his second year here
// gives two rows.
std::vector<GradeRow> load_recent_grades(db::Connection& connection, std::int64_t coach_id, std::int64_t program_id,
                                         std::int64_t year) {
    std::vector<GradeRow> rows;
    for (const db::Row& row :
         connection.query("SELECT grade, security FROM evaluations WHERE coach_id = ?1 AND program_id = ?2 "
                          "AND year <= ?3 ORDER BY year DESC LIMIT 4",
                          coach_id, program_id, year)) {
        const auto [grade, security] = row.as<double, std::int32_t>();
        rows.push_back(GradeRow{grade, security});
    }
    return rows;
}

}  // namespace

std::vector<JobOffer> load_job_offers(db::Connection& connection, const GameRow& game) {
    // Team ratings are not in the offer query; they come from the program list and are looked up
    // by id for each offer.
    std::map<std::int64_t, std::int32_t> team_ovr;
    for (const ProgramListEntry& entry : load_program_list(connection)) team_ovr[entry.id] = entry.team_ovr;

    std::vector<JobOffer> offers;
    // The left joins keep an offer whose program lacks a season or a departure row: it then shows
    // 0 wins, 0 losses, finish 'none' and an opening by firing. Ordering by program id within
    // equal prestige puts rows of one program side by side, which the duplicate check needs, since
    // it compares with the last offer only.
    for (const db::Row& row : connection.query(
             "SELECT o.program_id, p.school, p.nickname, k.abbrev, p.prestige, COALESCE(s.w, 0), COALESCE(s.l, 0), "
             "COALESCE(s.finish, 'none'), COALESCE(e.outcome, 'fired'), o.status FROM job_offers o "
             "JOIN programs p ON p.id = o.program_id JOIN conferences k ON k.id = p.conference_id "
             "LEFT JOIN seasons s ON s.program_id = o.program_id AND s.year = o.year "
             "LEFT JOIN evaluations e ON e.program_id = o.program_id AND e.year = o.year AND e.outcome != 'kept' "
             "WHERE o.year = ?1 ORDER BY p.prestige DESC, o.program_id",
             game.year)) {
        JobOffer offer;
        std::string finish;
        std::string outcome;
        std::tie(offer.program_id, offer.school, offer.nickname, offer.conference, offer.prestige, offer.w, offer.l,
                 finish, outcome, offer.status) =
            row.as<std::int64_t, std::string, std::string, std::string, std::int64_t, std::uint32_t, std::uint32_t,
                   std::string, std::string, std::string>();
        offer.finish = parse_stored_finish(finish);
        offer.opened = vacancy_reason(outcome);
        const auto ovr = team_ovr.find(offer.program_id);
        // A program absent from the list leaves the offer's rating at its default.
        if (ovr != team_ovr.end()) offer.team_ovr = ovr->second;
        // A program with two departures of one year (never written, but possible in a damaged save)
        // is offered once.
        if (!offers.empty() && offers.back().program_id == offer.program_id) continue;
        offers.push_back(std::move(offer));
    }
    sort_job_offers(offers);
    return offers;
}

std::vector<CarouselEntry> load_carousel(db::Connection& connection, const GameRow& game, std::int64_t coach_id) {
    std::vector<CarouselEntry> entries;
    // A coach kept on appears only if he is the user's and was evaluated at another program than
    // the one now led. Evaluated at 12 and now leading 40, he is listed; still at 12, he is not.
    // IS NOT also gives a definite answer when the user program is null, where != would give null.
    for (const db::Row& row : connection.query(
             "SELECT e.program_id, p.school, p.prestige, k.first_name || ' ' || k.last_name, e.seasons, e.outcome, "
             "e.coach_id = ?2 FROM evaluations e JOIN programs p ON p.id = e.program_id "
             "JOIN coaches k ON k.id = e.coach_id "
             "WHERE e.year = ?1 AND (e.outcome != 'kept' OR (e.coach_id = ?2 AND e.program_id IS NOT ?3)) "
             "ORDER BY p.prestige DESC, p.school, e.program_id, e.coach_id",
             game.year, coach_id, game.user_program_id)) {
        CarouselEntry entry;
        std::string outcome;
        std::tie(entry.program_id, entry.school, entry.prestige, entry.coach, entry.seasons, outcome, entry.yours) =
            row.as<std::int64_t, std::string, std::int64_t, std::string, std::int64_t, std::string, bool>();
        entry.departure = carousel_departure(entry.yours, outcome);
        entries.push_back(std::move(entry));
    }
    sort_carousel(entries);
    return entries;
}

EvaluationView load_evaluation_view(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    // The phase is checked before the coach and the evaluation row, which fixes the order in which
    // refusals appear.
    if (game.phase != Phase::PostseasonWrap) raise(AppError::fixed("evaluations come with Season Review"));
    const std::int64_t coach_id = require_user_head_coach(connection, game);
    const Rules rules = load_rules(connection);

    EvaluationSources sources;
    sources.year = game.year;
    sources.programs = count_programs(connection);
    sources.field = rules.field;
    sources.coach_firing = rules.coach_firing;
    sources.evaluation = load_evaluation_row(connection, coach_id, game.year);
    // The program he was judged at, which differs from the user's current one after he takes an
    // offer. Season and grades must use this id, or they would describe the new program.
    const std::int64_t evaluated = sources.evaluation.program_id;
    sources.season = load_evaluated_season(connection, evaluated, game.year);
    sources.recent = load_recent_grades(connection, coach_id, evaluated, game.year);
    // Dereferencing is allowed here because require_user_head_coach has already refused a save
    // without a user program.
    if (*game.user_program_id != evaluated) {
        sources.moved_to =
            connection.query_value<std::string>("SELECT school FROM programs WHERE id = ?1", *game.user_program_id);
    }
    sources.offers = load_job_offers(connection, game);
    sources.carousel = load_carousel(connection, game, coach_id);
    sources.coach = load_coach_points(connection, coach_id);
    return build_evaluation_view(std::move(sources));
}

}  // namespace bt
