/*
 * Estimates the crowd that wants seats and the money that stadium seats or field levels bring at
 * the gate. Stadium gains depend on demand, field gains on the fans who got in. Both stay
 * unrounded and before upkeep; the upgrade payoff rounds them and then takes off the added upkeep.
 */
#include "engine/finance/gate.hpp"

#include <algorithm>

#include "engine/core/rounding.hpp"
#include "engine/core/saturating.hpp"
#include "engine/finance/facility_costs.hpp"
#include "engine/finance/facility_effect.hpp"

namespace bt {
namespace {

constexpr std::int64_t kTopPrestige = 99;
constexpr std::int64_t kFansPerPrestige = 50;
constexpr std::int64_t kBaseFans = 250;
constexpr double kFansPerPrestigeSquared = 0.2;
constexpr double kWinPercentageBase = 0.5;

}  // namespace

double fan_demand(std::int64_t prestige, FacilityCondition condition, double win_percentage) {
    const std::int64_t p = std::clamp<std::int64_t>(prestige, 0, kTopPrestige);
    // Prestige 50 gives 2,750 + 500 = 3,250, which a .500 record leaves unchanged before the
    // condition's factor.
    const double base = static_cast<double>(kFansPerPrestige * p + kBaseFans) +
                        kFansPerPrestigeSquared * static_cast<double>(p) * static_cast<double>(p);
    return (win_percentage + kWinPercentageBase) * base * demand_factor(condition);
}

double stadium_seat_gain(const GateFigures& gate, std::uint8_t from, std::uint8_t to) {
    const double seats_to = static_cast<double>(stadium_seats(to));
    const double seats_from = static_cast<double>(stadium_seats(from));
    // Held at 0 when the smaller stadium already seats everyone.
    const double filled = std::max(std::min(gate.demand, seats_to) - seats_from, 0.0);
    // Negative when a ticket costs less than the 2 dollars spent on each fan.
    return (gate.ticket_price - kOperationsPerFan) * (gate.home_games * filled);
}

double field_level_gain(const GateFigures& gate) { return gate.home_games * gate.fans * kFieldTicketPerLevel; }

std::optional<std::int64_t> upgrade_payoff(FacilityKind kind, std::uint8_t level, const GateFigures& gate) {
    const auto next = static_cast<std::uint8_t>(std::min<int>(level + 1, kTopFacilityLevel));
    double gain = 0;
    switch (kind) {
    case FacilityKind::Stadium: gain = stadium_seat_gain(gate, level, next); break;
    case FacilityKind::Field: gain = field_level_gain(gate); break;
    case FacilityKind::Clubhouse:
    case FacilityKind::Indoor:
    case FacilityKind::DevCenter: return std::nullopt;
    }
    // May be negative: a gain of 20,000 with upkeep rising from 30,000 to 75,000 gives -25,000.
    const WideInt payoff = WideInt{round_saturating(gain)} - facility_upkeep(kind, next) + facility_upkeep(kind, level);
    return saturate_i64(payoff);
}

}  // namespace bt
