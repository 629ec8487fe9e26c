#pragma once
// A year's two allocations, money for player development and for recruiting: what they buy, and what
// setting them does to the reserves.

#include <cstdint>
#include <optional>
#include <variant>

#include "engine/finance/budget_refusal.hpp"

namespace bt {

// What a year's allocations buy.
struct AllocationEffects {
    std::int32_t development_input = 0;  // what preseason training weighs, 20 towards 80
    std::int32_t bonus_pitches = 0;      // extra weekly recruiting pitches of the head coach
    std::int32_t bonus_scouts = 0;       // extra weekly scouting reports of the staff

    friend bool operator==(const AllocationEffects&, const AllocationEffects&) = default;
};

// 20 + 60 x (1 - e^-((max(d, 0) / 300,000)^0.68)), rounded; 43 for 100,000, 74 for 1,000,000.
std::int32_t development_input(std::int64_t development);

// One pitch per 100,000 dollars, at most 10.
std::int32_t bonus_pitches(std::int64_t recruiting);

// One scouting report per 150,000 dollars, at most 6.
std::int32_t bonus_scouts(std::int64_t recruiting);

AllocationEffects allocation_effects(std::int64_t development, std::int64_t recruiting);

struct Allocation {
    std::int64_t development = 0;
    std::int64_t recruiting = 0;

    friend bool operator==(const Allocation&, const Allocation&) = default;
};

// What setting the allocations takes from the reserves (a negative increase gives back).
struct AllocationChange {
    std::int64_t increase = 0;        // new total less the current one, held to the 64-bit range
    std::int64_t reserves_after = 0;  // the reserves less the increase, held to the 64-bit range

    friend bool operator==(const AllocationChange&, const AllocationChange&) = default;
};

// Whether the year's allocations may be set to `wanted`, in this order: no amount below zero ("amounts
// can't be negative"), the year's books open, that is `current` present ("the books aren't open"),
// and a raised total covered by the reserves ("not enough in reserves"; the whole reserves may be
// spent). A lower or unchanged total is always accepted. Totals are exact, so amounts near the 64-bit
// limit are refused rather than wrapped.
std::variant<AllocationChange, BudgetRefusal> check_allocation(const Allocation& wanted,
                                                               const std::optional<Allocation>& current,
                                                               std::int64_t reserves);

}  // namespace bt
