/*
 * Plays the user's recruiting week for him in one call: it gathers what the planner needs from the
 * save, has the engine plan the scouting and the pitches, then carries that plan out. The whole
 * plan is made before anything is written, so what the scouting finds does not change whom the
 * staff pitches in the same call. The loaded world doubles as running state: each pitch is stored
 * and also added to the interest in memory, so the reported ranks follow the pitches in order.
 */
#include "app/recruiting/staff_week.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/db/id_set.hpp"
#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/pitch_allowance.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "app/recruiting/scouting.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/recruiting/ai/pitch_gains.hpp"
#include "engine/recruiting/ai/staff_week.hpp"
#include "engine/recruiting/pitch/allowance.hpp"
#include "engine/recruiting/suitors.hpp"

namespace bt {
namespace {

// A coach as the save holds him. The planner gets only the id, the rating and the pitches left;
// the name is kept for the answer and the role for working out the allowance.
struct StaffCoachRow {
    std::int64_t id = 0;
    std::string name;
    std::uint8_t recruiting = 0;
    std::string role;
};

// The rating is clamped to 0 to 100 before it is narrowed to eight bits, since the cast alone
// would wrap: a stored 300 becomes 100 here, not 44.
std::vector<StaffCoachRow> load_staff_coaches(db::Connection& connection, std::int64_t program_id) {
    std::vector<StaffCoachRow> coaches;
    for (const auto& row : connection.query("SELECT id, first_name || ' ' || last_name, recruiting, role FROM coaches "
                                            "WHERE program_id = ?1 ORDER BY id",
                                            program_id)) {
        coaches.push_back({row.get<std::int64_t>(0), row.get<std::string>(1),
                           static_cast<std::uint8_t>(std::clamp<std::int64_t>(row.get<std::int64_t>(2), 0, 100)),
                           row.get<std::string>(3)});
    }
    return coaches;
}

// Sums what each coach has left. One at or past his maximum adds 0, so he takes nothing from the
// others: 3 used of 5 and 6 used of 5 give 2, not 1.
std::uint64_t scouting_left(db::Connection& connection, std::int64_t program_id, std::int64_t year, std::int64_t week) {
    std::uint64_t left = 0;
    for (const recruiting::ScoutingCapacity& coach : load_scouting_capacity(connection, program_id, year, week))
        left += coach.used < coach.max ? coach.max - coach.used : 0;
    return left;
}

json::OrderedJson write_recruit_fields(const recruiting::Recruit& recruit) {
    json::OrderedJson out = json::OrderedJson::object();
    out["recruit_id"] = recruit.id;
    out["name"] = recruit.first_name + " " + recruit.last_name;
    write_position_field(out, "position", recruit.position);
    out["stars"] = recruit.stars;
    return out;
}

// Adds in 64 bits and holds the sum to the 32-bit range, because signed overflow is undefined:
// 2147483600 plus 100 gives 2147483647.
std::int32_t add_gain(std::int32_t interest, std::int32_t gain) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{interest} + gain,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

json::OrderedJson run_staff_week(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    const std::int32_t week = load_recruiting_week(connection);
    require_pitching_week(game, week);
    const std::int64_t program_id = require_user_program(game);
    recruiting::RecruitingWorld world = load_recruiting_world(connection);
    const std::optional<std::size_t> program_index = recruiting::find_program(world, program_id);
    if (!program_index) raise(AppError::fixed("choose a program first"));

    recruiting::StaffWeekInput input;
    input.program_index = *program_index;
    input.week = static_cast<std::uint32_t>(week);
    input.g50 = recruiting::expected_pitch_gains(game.seed)[50];
    for (const std::int64_t id : load_scouted_ids(connection, program_id)) input.scouted.insert(id);
    input.scouting_left = scouting_left(connection, program_id, game.year, week);
    db::Statement pitched =
        connection.cached("SELECT recruit_id FROM recruit_pitches WHERE year = ?1 AND week = ?2 AND program_id = ?3");
    pitched.bind(game.year, week, program_id);
    for (const std::int64_t id : collect_id_set(pitched)) input.pitched_this_week.insert(id);
    const std::vector<StaffCoachRow> coaches = load_staff_coaches(connection, program_id);
    // Pitches already made this week count against each coach's allowance, so a second call in the
    // same week plans only with what is left.
    for (const StaffCoachRow& coach : coaches) {
        const std::uint32_t allowance = coach_pitch_allowance(connection, program_id, coach.recruiting, coach.role);
        const auto made = static_cast<std::uint64_t>(count_coach_pitches(connection, game.year, week, coach.id));
        input.staff.push_back({coach.id, coach.recruiting, recruiting::pitches_left(allowance, made)});
    }
    const recruiting::StaffWeekPlan plan = recruiting::plan_staff_week(world, input);

    json::OrderedJson answer = json::OrderedJson::object();
    json::OrderedJson scouted = json::OrderedJson::array();
    // Each report is filed on its own and stays, whatever happens later.
    for (const std::size_t r : plan.scout) {
        scout_recruit(connection, world.recruits[r].id);
        scouted.push_back(write_recruit_fields(world.recruits[r]));
    }
    answer["scouted"] = std::move(scouted);

    json::OrderedJson pitches = json::OrderedJson::array();
    // Opened only after the scouting, so a pitch that fails takes back the pitches of this call
    // but none of the reports.
    db::Transaction tx(connection);
    for (const recruiting::PlannedPitch& pitch : plan.pitches) {
        // The plan must name a recruit of this world and a coach from the list handed to it, as
        // both results are dereferenced directly.
        const std::size_t r = *recruiting::find_recruit(world, pitch.recruit_id);
        const auto coach = std::find_if(coaches.begin(), coaches.end(),
                                        [&](const StaffCoachRow& c) { return c.id == pitch.coach_id; });
        const std::int32_t gain =
            recruiting::staff_pitch_gain(game.seed, game.year, input.week, pitch.recruit_id, coach->recruiting);
        connection.execute(
            "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted)\n"
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)",
            game.year, week, pitch.recruit_id, program_id, pitch.coach_id, gain);
        // The ranks are taken on either side of the change in memory. A later pitch to the same
        // recruit starts from the interest this one left: 40 with gains of 5 and 3 goes to 45,
        // then 48.
        const std::uint64_t before = recruiting::suitor_rank(world, r, *program_index);
        world.interest[r][*program_index] = add_gain(world.interest[r][*program_index], gain);
        const std::uint64_t after = recruiting::suitor_rank(world, r, *program_index);
        json::OrderedJson entry = write_recruit_fields(world.recruits[r]);
        entry["coach"] = coach->name;
        entry["gain"] = gain;
        entry["before"] = before;
        entry["after"] = after;
        pitches.push_back(std::move(entry));
    }
    tx.commit();
    answer["pitches"] = std::move(pitches);
    return answer;
}

}  // namespace bt
