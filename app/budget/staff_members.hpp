#pragma once
// Coaches as the staff views show them, with what their ratings are worth.

#include <cstdint>
#include <span>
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

// The coaches that `filter` (a constant condition of the caller, with ?1.. for `params`) selects,
// head coaches first, then by id.
std::vector<StaffMember> load_coaches_where(db::Connection& connection, std::string_view filter,
                                            std::span<const db::Value> params);

json::OrderedJson write_staff_members(const std::vector<StaffMember>& staff);

}  // namespace bt
