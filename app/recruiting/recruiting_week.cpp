// The end of a pitching week: every computer program targets recruits, hands them to its coaches and
// stores one pitch per target with a gain drawn around the expected gain of its coach's rating; the week
// moves on, and the end of week 4 opens signing.

#include <map>
#include <vector>

#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/finance/allocation.hpp"
#include "engine/recruiting/ai/pitch_gains.hpp"
#include "engine/recruiting/ai/staff_week.hpp"
#include "engine/recruiting/ai/targeting.hpp"
#include "engine/rng/purpose_tags.hpp"

namespace bt {
namespace {

using recruiting::RecruitingWorld;

// Program id -> the recruits it pitched in `week` of `year`, ascending id.
std::map<std::int64_t, std::vector<std::int64_t>> load_carry_over(db::Connection& connection, std::int64_t year,
                                                                  std::int64_t week) {
    // The query's order puts each program's recruits in ascending id as they are appended; the map
    // itself only orders the programs.
    std::map<std::int64_t, std::vector<std::int64_t>> carried;
    for (const auto& row : connection.query("SELECT program_id, recruit_id FROM recruit_pitches WHERE year = ?1 AND "
                                            "week = ?2 ORDER BY program_id, recruit_id",
                                            year, week)) {
        carried[row.get<std::int64_t>(0)].push_back(row.get<std::int64_t>(1));
    }
    return carried;
}

// The result is used as an index into week.gains, so a rating has to lie within that table.
std::uint8_t coach_rating(const recruiting::RecruitProgram& program, std::int64_t coach_id) {
    for (const recruiting::StaffCoach& coach : program.staff) {
        if (coach.coach_id == coach_id) return coach.recruiting;
    }
    return 0;  // the plan names only the program's own coaches
}

// One computer program's pitches of the week, stored.
void pitch_for_program(db::Connection& connection, const RecruitingWorld& world, std::size_t index,
                       const ComputerWeek& week) {
    // The steps feed each other: candidates come from the world and the leader table, targets are
    // picked from them for the open roster spots, and the targets are then shared out among the
    // coaches. Nothing is written until the whole plan is made.
    const recruiting::RecruitProgram& program = world.programs[index];
    const std::vector<recruiting::TargetCandidate> candidates =
        recruiting::build_target_candidates(world, index, week.leaders);
    const auto carried = week.carry_over.find(program.id);
    // A named empty list lets the choice below refer to either vector without copying the stored
    // one.
    const std::vector<std::int64_t> none;
    const std::vector<std::int64_t> targets = recruiting::choose_recruiting_targets(
        carried == week.carry_over.end() ? none : carried->second, candidates, recruiting::open_roster_spots(program),
        week.g50, week.weeks_left, recruiting::kTargetingParams);
    // A program without books for the year has no entry and gets no extra pitches.
    const auto bonus = week.bonuses.find(program.id);
    const std::vector<recruiting::PitchCoach> staff = recruiting::build_pitch_staff(
        program.staff, bonus == week.bonuses.end() ? 0U : static_cast<std::uint32_t>(bonus->second));
    const std::vector<recruiting::PlannedPitch> pitches = recruiting::assign_recruiting_pitches(
        targets, candidates, week.g50, staff, week.weeks_left, recruiting::kTargetingParams);

    // The stream depends on the seed, year, week and program id alone, so a program's gains don't
    // change with the order of the programs or with how many draws another one makes. Within the
    // program the gains are drawn in plan order, so reordering the pitches would change them.
    Rng stream =
        derive_stream(static_cast<std::uint64_t>(world.seed), tags::kAiPitching, world.year, week.week, program.id);
    for (const recruiting::PlannedPitch& pitch : pitches) {
        const std::int32_t gain =
            recruiting::draw_pitch_gain(stream, week.gains[coach_rating(program, pitch.coach_id)]);
        connection.execute(
            "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted)\n"
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)",
            world.year, week.week, pitch.recruit_id, program.id, pitch.coach_id, gain);
    }
}

}  // namespace

std::map<std::int64_t, std::int32_t> load_pitch_bonuses(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, std::int32_t> bonuses;
    for (const auto& row : connection.query("SELECT program_id, recruiting FROM budgets WHERE year = ?1", year)) {
        const auto [program_id, recruiting] = row.as<std::int64_t, std::int64_t>();
        bonuses[program_id] = bonus_pitches(recruiting);
    }
    return bonuses;
}

// Checks the week, prepares one plan for all programs, then stores the pitches and moves the
// calendar. The world is loaded once before any pitch is stored, so each program plans from the
// same standings and none reacts to a pitch made earlier in the loop.
void end_recruiting_week_for_all(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    const std::int32_t week = load_recruiting_week(connection);
    require_pitching_week(game, week);
    const RecruitingWorld world = load_recruiting_world(connection);

    ComputerWeek plan;
    plan.week = week;
    plan.gains = recruiting::expected_pitch_gains(game.seed);
    // The expected gain of a coach rated 50 is the common yardstick for choosing targets and for
    // assigning them.
    plan.g50 = plan.gains[50];
    plan.weeks_left = recruiting::weeks_left(static_cast<std::uint32_t>(week));
    plan.leaders = recruiting::build_leader_table(world);
    // Ending week 3 reads the pitches of week 2. Ending week 1 asks for week 0, and a program
    // without rows there starts with an empty carry-over list.
    plan.carry_over = load_carry_over(connection, game.year, week - 1);
    plan.bonuses = load_pitch_bonuses(connection, game.year);

    {
        db::Transaction tx(connection);
        for (std::size_t k = 0; k < world.programs.size(); ++k) {
            // When no program is the user's, the empty optional equals no id, so nobody is
            // skipped.
            if (game.user_program_id == world.programs[k].id) continue;
            pitch_for_program(connection, world, k, plan);
        }
        // The week moves in the same transaction as the pitches: a failure undoes both, so the
        // week can be ended again without pitches left over from the first try.
        connection.execute("UPDATE game SET recruiting_week = recruiting_week + 1 WHERE id = 1");
        tx.commit();
    }
    // The week's pitches and the move to signing stay even when the signing run fails.
    if (week == kPitchingWeeks) run_signing_wave(connection, std::nullopt, /*finish=*/false);
}

}  // namespace bt
