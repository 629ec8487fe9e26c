/*
 * Files scouting reports and reads back who has been scouted and how much each coach has left. A
 * coach's use is counted from the stored reports of the week, so filing a report is also what
 * spends his capacity and no counter has to be kept in step. scout_recruit runs its checks first,
 * then picks a coach from load_scouting_capacity and inserts a single row.
 */
#include "app/recruiting/scouting.hpp"

#include "app/db/id_set.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/pitch_allowance.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "engine/finance/allocation.hpp"

namespace bt {

std::set<std::int64_t> load_scouted_ids(db::Connection& connection, std::int64_t program_id) {
    db::Statement scouted = connection.cached("SELECT recruit_id FROM scouting_reports WHERE program_id = ?1");
    scouted.bind(program_id);
    return collect_id_set(scouted);
}

std::vector<recruiting::ScoutingCapacity> load_scouting_capacity(db::Connection& connection,
                                                                 std::optional<std::int64_t> program_id,
                                                                 std::int64_t year, std::int64_t week) {
    // Without a program the budget counts as 0 and the query below binds null, which equals no
    // program_id, so the list comes back empty.
    const std::int64_t recruiting_budget = program_id ? load_budget_split(connection, *program_id).second : 0;
    const auto head_bonus = static_cast<std::uint32_t>(bonus_scouts(recruiting_budget));
    std::vector<recruiting::ScoutingCapacity> staff;
    // Ordered by id, so a tie between coaches never rests on the order the rows come in.
    for (const auto& row : connection.query(
             "SELECT c.id, c.scouting,\n"
             "                    (SELECT COUNT(*) FROM scouting_reports s WHERE s.coach_id = c.id AND s.year = ?2 AND "
             "s.week = ?3),\n"
             "                    c.role = 'head'\n"
             "             FROM coaches c WHERE c.program_id = ?1 ORDER BY c.id",
             program_id, year, week)) {
        const auto [coach_id, scouting, used, head] = row.as<std::int64_t, std::int64_t, std::uint32_t, bool>();
        staff.push_back({coach_id, used, recruiting::scouting_max(scouting, head, head_bonus)});
    }
    return staff;
}

void scout_recruit(db::Connection& connection, std::int64_t recruit_id) {
    const GameRow game = load_game_row(connection);
    const std::int32_t week = load_recruiting_week(connection);
    require_pitching_week(game, week);
    const std::int64_t program_id = require_user_program(game);
    require_class_recruit(connection, recruit_id, game.year);
    // This comes before the capacity check, so asking again for a scouted recruit succeeds even
    // when no coach has a report left. The year isn't compared: a report of any year counts.
    if (connection.query_value<bool>(
            "SELECT EXISTS (SELECT 1 FROM scouting_reports WHERE recruit_id = ?1 AND program_id = ?2)", recruit_id,
            program_id)) {
        return;
    }
    const auto staff = load_scouting_capacity(connection, program_id, game.year, week);
    // The choice is a position in `staff`, not a coach id, so it must be used with this same list.
    const auto chosen = recruiting::choose_scouting_coach(staff);
    if (!chosen) raise(AppError::fixed("no scouting left this week"));
    connection.execute(
        "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (?1, ?2, ?3, ?4, ?5)",
        recruit_id, program_id, staff[*chosen].coach_id, game.year, week);
}

}  // namespace bt
