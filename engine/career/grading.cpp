/*
 * Grades one head coach's season per call. The preseason rank and prestige become an expectation,
 * the finish and RPI rank a score, and the class places a recruiting part. The grade built from
 * these three feeds job security, which together with tenure decides the outcome. No state is kept
 * between calls, and the retirement stream is keyed by seed, year and coach, so the order in which
 * coaches are graded does not matter.
 */
#include "engine/career/grading.hpp"

#include <algorithm>
#include <cmath>

#include "engine/career/coach_points.hpp"
#include "engine/career/expectation.hpp"
#include "engine/career/prestige_order.hpp"
#include "engine/career/season_score.hpp"
#include "engine/career/security.hpp"
#include "engine/core/saturating.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt {
namespace {

constexpr double kRetirementChance = 0.04;
constexpr double kRecruitingCap = 6.0;

// evaluate_head_coach passes the number of programs as the fallback, so a program missing from the
// ranks counts as last.
std::int64_t place_or(const ProgramPlaces& ranks, std::int64_t program_id, std::int64_t fallback) {
    const auto found = ranks.find(program_id);
    return found == ranks.end() ? fallback : found->second;
}

Outcome decide_outcome(const GradingLeague& league, const CoachSeason& coach, std::int64_t seasons,
                       std::int32_t security) {
    // The coach_firing switch shields the user's coach alone; a computer coach can be fired either
    // way.
    const bool may_fire = !coach.users || league.coach_firing;
    if (seasons >= kFirstFiringSeason && security < kFiringSecurity && may_fire) return Outcome::Fired;
    if (coach.users) return Outcome::Kept;
    return draws_retirement(league.seed, league.year, coach.coach_id) ? Outcome::Retired : Outcome::Kept;
}

}  // namespace

ProgramPlaces expected_class_ranks(std::span<const ProgramPrestige> programs) {
    std::vector<ProgramPrestige> order(programs.begin(), programs.end());
    std::sort(order.begin(), order.end(), higher_prestige_first<ProgramPrestige>);
    // Ties still get distinct places: with prestige 80 for ids 4 and 9, id 4 takes 1 and id 9
    // takes 2.
    ProgramPlaces places;
    std::int64_t place = 0;
    for (const ProgramPrestige& p : order) places.emplace(p.program_id, ++place);
    return places;
}

double recruiting_part(std::int64_t class_rank, std::int64_t expected_class_rank) {
    // Raising both places to at least 1 keeps the quotient and its logarithm finite. Expected 8
    // and actual 4 give 4 x log2(2) = 4; expected 8 and actual 1 give 12, cut to 6.
    const auto actual = static_cast<double>(std::max<std::int64_t>(class_rank, 1));
    const auto expected = static_cast<double>(std::max<std::int64_t>(expected_class_rank, 1));
    return std::clamp(4.0 * std::log2(expected / actual), -kRecruitingCap, kRecruitingCap);
}

bool draws_retirement(std::uint64_t seed, std::int64_t year, std::int64_t coach_id) {
    Rng stream = derive_stream(seed, tags::kCoachEvaluation, year, coach_id);
    return rng_uniform(stream) < kRetirementChance;
}

Evaluation evaluate_head_coach(const GradingLeague& league, const CoachSeason& coach) {
    Evaluation e;
    e.coach_id = coach.coach_id;
    e.year = league.year;
    e.program_id = coach.program_id;
    const std::optional<std::uint64_t> preseason =
        coach.preseason_rank ? std::optional(stored_rank(*coach.preseason_rank)) : std::nullopt;
    e.expectation =
        coach_expectation(preseason, league.programs, league.field, coach.prestige_before, coach.hire_prestige);
    // Without an RPI rank the fraction is 0, so the score is the curve's floor of 15 plus the
    // finish bonus.
    e.score = season_score(coach.finish, season_rank_fraction(coach.rpi_rank, league.programs));

    double part = 0.0;
    // A coach hired in the graded year, or a league without class ranks, adds 0 to the grade and
    // leaves the three recruiting fields of the evaluation unset here.
    if (league.class_ranks && coach.hired_year < league.year) {
        const auto everyone = static_cast<std::int64_t>(league.programs);
        const std::int64_t actual = place_or(*league.class_ranks, coach.program_id, everyone);
        const std::int64_t expected = place_or(league.expected_class_ranks, coach.program_id, everyone);
        part = recruiting_part(actual, expected);
        e.recruiting = part;
        e.class_rank = actual;
        e.expected_class_rank = expected;
    }
    e.grade = e.score - e.expectation + part;
    e.security = job_security(e.grade, coach.earlier_grades, coach.titles);
    // The hiring season counts as the first: hired in 2020 and graded in 2022 gives 3, the first
    // season whose close can fire him.
    e.seasons = add_saturating(sub_saturating(league.year, coach.hired_year), 1);
    e.outcome = decide_outcome(league, coach, e.seasons, e.security);
    e.points = coach.users ? points_for_grade(e.grade) : 0;
    return e;
}

}  // namespace bt
