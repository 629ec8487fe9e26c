#pragma once
// The staff of the Budget screen, the coach market, and hiring and releasing assistants.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/budget/staff_members.hpp"
#include "app/db/connection.hpp"

namespace bt {

// A staff may hold this many assistants besides its head coach.
inline constexpr std::int64_t kMostAssistants = 5;

// A program's staff, head coach first, each assistant with how much the staff development level would
// drop if he left.
struct BudgetStaff {
    std::vector<StaffMember> staff;
    std::int32_t staff_development = 0;  // the level of the whole staff
};

BudgetStaff load_budget_staff(db::Connection& connection, std::int64_t program_id);

// The free coaches, best first, each with his asking salary; with a program, each with how the
// program's staff development level would change if he joined (0 without one).
std::vector<StaffMember> load_coach_market(db::Connection& connection, std::optional<std::int64_t> program_id);

// Hires a market coach as an assistant of the program at his asking salary. Refuses with "your staff
// is full" (five assistants) and "that coach isn't available" (no such coach, employed or retired).
void hire_coach_into(db::Connection& connection, std::int64_t program_id, std::int64_t coach_id);

// Returns an assistant of the program to the market; "that coach isn't one of your assistants" for
// any other id.
void release_assistant(db::Connection& connection, std::int64_t program_id, std::int64_t coach_id);

}  // namespace bt
