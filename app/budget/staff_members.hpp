#pragma once
// Coaches as the staff views show them, with what their ratings are worth.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct StaffMember {
    std::int64_t id = 0;
    std::string name;  // first and last name
    std::string role;  // "head" or "assistant"
    std::int32_t recruiting = 0;
    std::int32_t scouting = 0;
    std::int32_t development = 0;
    std::int64_t salary = 0;
    std::uint32_t pitches = 0;  // recruiting pitches a week
    std::uint32_t scouts = 0;   // scouting reports a week
    std::uint32_t picks = 0;    // development picks
    std::int32_t dev_change = 0;
};

// Which coaches a staff list reads: a fixed condition with exactly one parameter, ?1.
struct CoachFilter {
    std::string_view condition;
};

// A program's whole staff (?1 the program).
inline constexpr CoachFilter kStaffOfProgram{"program_id = ?1"};
// A program's assistants only (?1 the program).
inline constexpr CoachFilter kAssistantsOfProgram{"program_id = ?1 AND role = 'assistant'"};
// The free coaches who have not retired (?1 bound to nothing).
inline constexpr CoachFilter kCoachMarket{"program_id IS NULL AND retired = 0 AND ?1 IS NULL"};

// The coaches the filter selects with `argument` as ?1 (NULL when absent), head coaches first, then by
// id, with their capacities and no dev_change.
std::vector<StaffMember> load_coaches_where(db::Connection& connection, CoachFilter filter,
                                            std::optional<std::int64_t> argument);

// The development ratings of a staff, in its order.
std::vector<std::int32_t> development_ratings(const std::vector<StaffMember>& staff);

json::OrderedJson write_staff_members(const std::vector<StaffMember>& staff);

}  // namespace bt
