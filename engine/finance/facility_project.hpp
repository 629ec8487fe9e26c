#pragma once
// Facility projects: an upgrade raises a facility one level, a renovation makes it new again at its
// level. Both are paid in full when they start and take effect at the preseason of their ready year;
// one facility never has two projects under way.

#include <cstdint>
#include <span>
#include <variant>

#include "engine/finance/budget_refusal.hpp"
#include "engine/finance/facility_kind.hpp"

namespace bt {

enum class ProjectType : std::uint8_t { None, Upgrade, Renovation };

// A project under way, as the save holds it.
struct OpenProject {
    FacilityKind kind = FacilityKind::Stadium;
    std::uint8_t to_level = 0;  // the level once it is done
    std::int64_t ready_year = 0;
    bool renovation = false;

    friend bool operator==(const OpenProject&, const OpenProject&) = default;
};

// A finished upgrade, as the save holds it.
struct FinishedUpgrade {
    FacilityKind kind = FacilityKind::Stadium;
    std::uint8_t to_level = 0;
    std::int64_t cost = 0;
    std::int64_t ready_year = 0;

    friend bool operator==(const FinishedUpgrade&, const FinishedUpgrade&) = default;
};

// What a project costs, when it takes effect and the level it leaves.
struct ProjectTerms {
    std::uint8_t to_level = 0;
    std::int64_t cost = 0;
    std::int64_t ready_year = 0;

    friend bool operator==(const ProjectTerms&, const ProjectTerms&) = default;
};

// Dearer upgrades than this take two years.
inline constexpr std::int64_t kOneYearUpgradeLimit = 3'000'000;

// An upgrade costs the next level's price and is ready the next year, or the year after when that
// price is above 3,000,000; the level must be below 5.
ProjectTerms upgrade_terms(FacilityKind kind, std::uint8_t level, std::int64_t year);

// A renovation costs 35% of the current level's price, truncated, keeps the level and is ready the
// next year.
ProjectTerms renovation_terms(FacilityKind kind, std::uint8_t level, std::int64_t year);

// Whether a program may start the project, in this order: a renovation needs a built facility ("there's
// nothing to renovate"), an upgrade one below the top ("already at the top level"); no project of the
// kind may be under way ("already under construction"); the cost may not exceed the reserves ("not
// enough in reserves"; the whole reserves may be spent). `open_kinds` are the kinds with a project
// under way. The answer is the project's terms or the first refusal.
std::variant<ProjectTerms, BudgetRefusal> check_facility_project(FacilityKind kind, bool renovation, std::uint8_t level,
                                                                 std::span<const FacilityKind> open_kinds,
                                                                 std::int64_t reserves, std::int64_t year);

}  // namespace bt
