#pragma once
// A computer program's spending for the coming year: its development and recruiting allocations and
// at most one facility project, decided from its persona, its money and its facilities.

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/enums.hpp"
#include "engine/finance/facility.hpp"
#include "engine/finance/facility_project.hpp"

namespace bt {

// The constants of a spending style.
struct PersonaTraits {
    double development_share = 0;                      // of the season's income, to player development
    double recruiting_share = 0;                       // of the season's income, to recruiting
    double project_cost_factor = 0;                    // how many times a project's cost it wants to have in hand
    std::int64_t reserve_floor = 0;                    // dollars it never spends below
    std::array<FacilityKind, 5> upgrade_preference{};  // first to last, breaking ties of level
};

// builder 0.25 / 0.15 / 1.0 / 8,000,000; win now 0.40 / 0.35 / 1.3 / 1,500,000; frugal 0.20 / 0.15 /
// 2.0 / 6,000,000.
const PersonaTraits& persona_traits(Persona persona);

// What the plan is made from.
struct InvestmentInputs {
    Persona persona = Persona::Frugal;
    std::int64_t income = 0;    // the season's net result, already added to the reserves
    std::int64_t reserves = 0;  // after that addition
    // The program's facilities, in any order; for a kind listed twice the first counts, and a missing
    // kind counts as level 0, never renovated.
    std::span<const Facility> facilities;
    double demand = 0;  // fans per home game who wanted a seat this season
    std::span<const FacilityKind> open_project_kinds;
};

struct ProjectCandidate {
    FacilityKind kind = FacilityKind::Stadium;
    ProjectType type = ProjectType::Upgrade;

    friend bool operator==(const ProjectCandidate&, const ProjectCandidate&) = default;
};

struct InvestmentPlan {
    std::int64_t development = 0;  // dollars for the coming year
    std::int64_t recruiting = 0;
    FacilityKind kind = FacilityKind::Stadium;  // means nothing when the type is none
    ProjectType type = ProjectType::None;

    friend bool operator==(const InvestmentPlan&, const InvestmentPlan&) = default;
};

// Whether the candidate may be chosen. A renovation needs a built facility older than 14 years; an
// upgrade needs a level of 4 or less, added upkeep no more than the income and, for the stadium,
// demand beyond its seats of at least half the seats the next level adds. Neither may have a project
// of the kind under way.
bool facility_priority_ok(const ProjectCandidate& candidate, const InvestmentInputs& inputs);

// The allocations (shares of the income, scaled down to the reserves), the first eligible candidate
// whose cost times the persona's factor the money left covers (renovations of worn, then of dated
// facilities, highest level first; then upgrades by the persona's preference, lowest level first), and
// a fifth of what is left beyond the project and the amount held back, split by the shares. The
// allocations never exceed the reserves, so the plan can always be carried out.
InvestmentPlan plan_ai_investment(const InvestmentInputs& inputs);

}  // namespace bt
