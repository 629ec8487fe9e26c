/*
 * Assistant moves run in three steps: the staffs and the free coaches are read into memory,
 * plan_staff_moves decides on all of them at once, and its moves are written to the coaches table
 * in the order it returns them. The planner sees plain values rather than the database, so what it
 * knows is fixed by what is loaded first. No transaction is opened here.
 */
#include "app/budget/ai_staff_moves.hpp"

#include <map>
#include <string>
#include <vector>

#include "app/budget/budget_books.hpp"
#include "app/budget/coach_hiring.hpp"
#include "app/budget/staff_members.hpp"
#include "engine/development/staff_moves.hpp"

namespace bt {
namespace {

// The values go in by position, and three of them are ratings, so swapping two would compile and
// mislead the planner.
StaffCoach staff_coach(const StaffMember& member) {
    return {member.id, member.recruiting, member.scouting, member.development, member.salary};
}

std::vector<StaffCoach> staff_coaches(const std::vector<StaffMember>& members) {
    std::vector<StaffCoach> coaches;
    coaches.reserve(members.size());
    for (const StaffMember& m : members) coaches.push_back(staff_coach(m));
    return coaches;
}

}  // namespace

void run_ai_staff_moves(db::Connection& connection, const GameRow& game) {
    const std::map<std::int64_t, std::int64_t> nets = load_nets_before_allocations(connection, game.year);
    std::vector<StaffProgram> programs;
    for (const db::Row& row : connection.query("SELECT id, persona FROM programs ORDER BY id")) {
        const auto program_id = row.get<std::int64_t>(0);
        if (game.user_program_id == program_id) continue;
        const auto net = nets.find(program_id);
        // No entry in the map means no books for the year, and without a net the program can't be
        // planned for.
        if (net == nets.end()) continue;
        programs.push_back({program_id, net->second, parse_persona(row.get<std::string>(1)),
                            staff_coaches(load_coaches_where(connection, kAssistantsOfProgram, program_id))});
    }
    const std::vector<StaffCoach> market = staff_coaches(load_coach_market(connection, std::nullopt));
    for (const StaffMove& move : plan_staff_moves(programs, market)) {
        if (move.kind == StaffMoveKind::Release) {
            // Role and salary stay on the released coach's row; a later hire overwrites both.
            connection.execute("UPDATE coaches SET program_id = NULL WHERE id = ?1", move.coach_id);
        } else {
            connection.execute("UPDATE coaches SET program_id = ?1, role = 'assistant', salary = ?2 WHERE id = ?3",
                               move.program_id, move.salary, move.coach_id);
        }
    }
}

}  // namespace bt
