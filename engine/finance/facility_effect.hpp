#pragma once
// What a facility does for its program at the level it works at.

#include <cstdint>
#include <optional>

#include "engine/finance/facility_kind.hpp"

namespace bt {

// Dollars that one working level of the field adds to the ticket price.
inline constexpr double kFieldTicketPerLevel = 1.25;

// The multiplier of player development of an indoor facility or a development center: 0.84 at level
// 0, 1.0 at 2, 1.24 at 5 (a level above 5 counts as 5).
double development_growth(std::uint8_t effective_level);

// Points of recruiting appeal of the clubhouse: 3 per level (a level above 5 counts as 5).
std::int64_t recruiting_appeal(std::uint8_t effective_level);

// Dollars the field adds to the ticket price: 1.25 per level (a level above 5 counts as 5).
double field_ticket_bonus(std::uint8_t effective_level);

// What one facility does, as the Budget screen shows it: only the entry of its own kind is set (the
// stadium's part is its capacity, so it has none).
struct FacilityEffect {
    std::optional<double> growth;        // indoor, dev_center
    std::optional<std::int64_t> appeal;  // clubhouse
    std::optional<double> ticket;        // field

    friend bool operator==(const FacilityEffect&, const FacilityEffect&) = default;
};

FacilityEffect facility_effect(FacilityKind kind, std::uint8_t effective_level);

}  // namespace bt
