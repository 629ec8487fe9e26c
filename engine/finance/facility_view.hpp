#pragma once
// A program's five facilities as the Budget screen shows them: level and condition, what each does and
// costs to keep, what it earned, whether the upgrade that built it has paid for itself, the project
// under way, and what the next level or a renovation would cost and bring.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/finance/budget_ledger.hpp"
#include "engine/finance/facility.hpp"
#include "engine/finance/facility_condition.hpp"
#include "engine/finance/facility_effect.hpp"
#include "engine/finance/facility_project.hpp"
#include "engine/finance/gate.hpp"

namespace bt {

// Whether the upgrade that built the current level has paid for itself.
struct FacilityPayback {
    std::int64_t cost = 0;                  // what that upgrade cost
    std::int64_t returned = 0;              // what it has brought back so far
    std::optional<std::int64_t> paid_year;  // the season in which the returns first reached the cost

    friend bool operator==(const FacilityPayback&, const FacilityPayback&) = default;
};

// What the next level would be.
struct NextLevelView {
    std::uint8_t level = 0;
    std::int64_t cost = 0;
    std::int64_t ready_year = 0;
    std::int64_t upkeep = 0;
    std::optional<std::int64_t> capacity;         // stadium: its seats
    FacilityEffect effect;                        // the new level, new
    std::optional<std::int64_t> new_fans;         // stadium with a gate: the extra seats the demand would fill
    std::optional<std::int64_t> gain;             // with a gate, stadium and field: the yearly payoff
    std::optional<std::int64_t> payback_seasons;  // seasons of gain to cover the cost, rounded up

    friend bool operator==(const NextLevelView&, const NextLevelView&) = default;
};

struct RenovationView {
    std::int64_t cost = 0;
    std::int64_t ready_year = 0;

    friend bool operator==(const RenovationView&, const RenovationView&) = default;
};

// The project under way: the level the facility will have and the year it is ready.
struct BuildingView {
    std::uint8_t to_level = 0;
    std::int64_t ready_year = 0;

    friend bool operator==(const BuildingView&, const BuildingView&) = default;
};

struct FacilityView {
    FacilityKind kind = FacilityKind::Stadium;
    std::string_view label;
    std::uint8_t level = 0;
    std::int64_t opened_year = 0;  // the season the level opened or was last renovated
    FacilityCondition condition = FacilityCondition::New;
    std::uint8_t effective = 0;            // the level it works at
    std::optional<std::int64_t> capacity;  // stadium: its seats
    std::int64_t upkeep = 0;
    FacilityEffect effect;
    std::optional<std::int64_t> earned;  // what the current level earned in the last season
    std::optional<FacilityPayback> payback;
    std::optional<BuildingView> building;
    bool renovating = false;
    std::optional<NextLevelView> next;
    std::optional<RenovationView> renovation;

    friend bool operator==(const FacilityView&, const FacilityView&) = default;
};

// `facilities` one per kind in kind order, aged as of `year`; `open_projects` and `finished_upgrades`
// in the order the save gives them; `books` in year order; `gate` the latest books' gate, none without
// home games. The five views in kind order.
std::array<FacilityView, 5> build_facility_views(const Facilities& facilities,
                                                 std::span<const OpenProject> open_projects,
                                                 std::span<const FinishedUpgrade> finished_upgrades,
                                                 std::span<const BudgetYear> books, std::int64_t year,
                                                 const std::optional<GateFigures>& gate);

}  // namespace bt
