/*
 * Reads a program's staff and the free coaches, and moves coaches between the two by changing the
 * program on their row. Both lists come from the same loader and are then given the effect each
 * coach has on the staff's development level. Hiring and releasing put their conditions in the
 * UPDATE itself and take a count of zero changed rows as a refusal.
 */
#include "app/budget/coach_hiring.hpp"

#include <algorithm>

#include "app/error/error.hpp"
#include "engine/finance/coach_market.hpp"
#include "engine/finance/coach_salary.hpp"
#include "engine/finance/staff_level.hpp"

namespace bt {

BudgetStaff load_budget_staff(db::Connection& connection, std::int64_t program_id) {
    BudgetStaff out;
    out.staff = load_coaches_where(connection, kStaffOfProgram, program_id);
    // The ratings keep the staff's order, so index i below means the same coach in both lists. The
    // head coach's rating counts too, but his own dev_change stays 0.
    const std::vector<std::int32_t> ratings = development_ratings(out.staff);
    out.staff_development = staff_development_level(ratings);
    for (std::size_t i = 0; i < out.staff.size(); ++i) {
        if (out.staff[i].role == "assistant") out.staff[i].dev_change = dev_change_leaving(ratings, i);
    }
    return out;
}

std::vector<StaffMember> load_coach_market(db::Connection& connection, std::optional<std::int64_t> program_id) {
    std::vector<StaffMember> market = load_coaches_where(connection, kCoachMarket, std::nullopt);
    const auto as_market = [](const StaffMember& m) {
        return MarketCoach{m.id, m.role == "head", m.recruiting, m.scouting, m.development};
    };
    // A stable sort leaves coaches whom market_before ranks equal in the order they were loaded:
    // heads first, then by id.
    std::stable_sort(market.begin(), market.end(), [&](const StaffMember& a, const StaffMember& b) {
        return market_before(as_market(a), as_market(b));
    });
    // The stored salary is replaced in this list only; the coach's row is not written.
    for (StaffMember& m : market) m.salary = coach_salary(m.recruiting, m.scouting, m.development);
    if (!program_id) return market;
    const std::vector<std::int32_t> staff =
        development_ratings(load_coaches_where(connection, kStaffOfProgram, *program_id));
    for (StaffMember& m : market) m.dev_change = dev_change_joining(staff, m.development);
    return market;
}

void hire_coach_into(db::Connection& connection, std::int64_t program_id, std::int64_t coach_id) {
    const auto assistants = connection.query_value<std::int64_t>(
        "SELECT COUNT(*) FROM coaches WHERE program_id = ?1 AND role = 'assistant'", program_id);
    if (assistants >= kMostAssistants) raise(AppError::fixed("your staff is full"));
    // Dividing by 3.0 keeps the fraction: ratings 70, 65 and 61 average 65.33, where an integer
    // division would give 65. An unknown id gives no row and a salary of 0, which is never stored
    // because the UPDATE then matches nothing.
    const auto average = connection.query_optional(
        "SELECT (recruiting + scouting + development) / 3.0 FROM coaches WHERE id = ?1", coach_id);
    const std::int64_t salary = average ? round_to_thousands(coach_salary_amount(average->get<double>(0))) : 0;
    // A free head coach is hired as an assistant as well, since the role is overwritten.
    const std::int64_t changed = connection.execute(
        "UPDATE coaches SET program_id = ?1, role = 'assistant', salary = ?3 "
        "WHERE id = ?2 AND program_id IS NULL AND retired = 0",
        program_id, coach_id, salary);
    if (changed == 0) raise(AppError::fixed("that coach isn't available"));
}

void release_assistant(db::Connection& connection, std::int64_t program_id, std::int64_t coach_id) {
    // The row keeps its old salary, but the market list works out a new one and hiring overwrites
    // it. The role condition keeps the head coach from being released this way.
    const std::int64_t changed = connection.execute(
        "UPDATE coaches SET program_id = NULL WHERE id = ?1 AND program_id = ?2 AND role = 'assistant'", coach_id,
        program_id);
    if (changed == 0) raise(AppError::fixed("that coach isn't one of your assistants"));
}

}  // namespace bt
