#pragma once
// The gate: how many fans want a seat at a home game, and what a level of the stadium or the field
// brings in at the gate.

#include <cstdint>
#include <optional>

#include "engine/finance/facility_condition.hpp"
#include "engine/finance/facility_kind.hpp"

namespace bt {

// Dollars of game-day operations per seated fan per home game.
inline constexpr double kOperationsPerFan = 2.0;

// What a program's last season drew at the gate.
struct GateFigures {
    double demand = 0;        // fans per home game who wanted a seat
    double fans = 0;          // fans per home game who got one
    double ticket_price = 0;  // dollars
    std::uint32_t home_games = 0;

    friend bool operator==(const GateFigures&, const GateFigures&) = default;
};

// Fans per home game who want a seat, unrounded: (win percentage + 0.5) x (50p + 250 + 0.2p^2) x the
// stadium condition's factor, with p the prestige held to 0..99.
double fan_demand(std::int64_t prestige, FacilityCondition condition, double win_percentage);

// The season's ticket money, net of operations, from the seats that a stadium at level `to` has beyond
// one at level `from`, as far as the demand fills them: (ticket price - 2) x (home games x seats
// filled). Unrounded.
double stadium_seat_gain(const GateFigures& gate, std::uint8_t from, std::uint8_t to);

// The season's money from one working level of the field: home games x fans x 1.25. Unrounded.
double field_level_gain(const GateFigures& gate);

// The yearly money that raising the facility from `level` to the next level (at most 5) would add,
// rounded and net of the added upkeep; none for the clubhouse, indoor and dev_center, which bring no
// gate money.
std::optional<std::int64_t> upgrade_payoff(FacilityKind kind, std::uint8_t level, const GateFigures& gate);

}  // namespace bt
