#include "engine/finance/investment_plan.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/rounding.hpp"
#include "engine/core/saturating.hpp"
#include "engine/finance/facility_condition.hpp"
#include "engine/finance/facility_costs.hpp"

namespace bt {
namespace {

using enum FacilityKind;

const std::array<PersonaTraits, 3> kPersonas{{
    {0.25, 0.15, 1.0, 8'000'000, {Stadium, Indoor, Clubhouse, DevCenter, Field}},  // builder
    {0.40, 0.35, 1.3, 1'500'000, {DevCenter, Indoor, Clubhouse, Field, Stadium}},  // win now
    {0.20, 0.15, 2.0, 6'000'000, {Field, DevCenter, Clubhouse, Indoor, Stadium}},  // frugal
}};

constexpr std::int64_t kRenovationAge = 14;  // renovated only when older than this
constexpr std::int64_t kExtraDivisor = 5;

// One facility per kind in kind order: the first listed of each kind, level 0 and age 0 for a kind
// not listed.
Facilities by_kind(std::span<const Facility> listed) {
    Facilities out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto it =
            std::find_if(listed.begin(), listed.end(), [&](const Facility& f) { return f.kind == kFacilityKinds[i]; });
        out[i] = it != listed.end() ? *it : Facility{kFacilityKinds[i], 0, 0};
    }
    return out;
}

bool under_way(FacilityKind kind, const InvestmentInputs& inputs) {
    const auto& open = inputs.open_project_kinds;
    return std::find(open.begin(), open.end(), kind) != open.end();
}

// The project's price (the year does not enter it).
std::int64_t candidate_cost(const ProjectCandidate& candidate, const Facility& facility) {
    return candidate.type == ProjectType::Renovation ? renovation_terms(candidate.kind, facility.level, 0).cost
                                                     : upgrade_terms(candidate.kind, facility.level, 0).cost;
}

// Renovations of worn facilities, then of dated ones, highest level first; then upgrades in the
// persona's preference, lowest level first. Equal levels keep the kind order and the persona's order.
std::vector<ProjectCandidate> candidates(const Facilities& facilities, const PersonaTraits& traits) {
    std::vector<Facility> by_level(facilities.begin(), facilities.end());
    std::stable_sort(by_level.begin(), by_level.end(),
                     [](const Facility& a, const Facility& b) { return a.level > b.level; });
    std::vector<ProjectCandidate> out;
    for (const FacilityCondition wear : {FacilityCondition::Worn, FacilityCondition::Dated}) {
        for (const Facility& f : by_level) {
            if (facility_condition(f.age) == wear) out.push_back({f.kind, ProjectType::Renovation});
        }
    }
    std::vector<FacilityKind> preference(traits.upgrade_preference.begin(), traits.upgrade_preference.end());
    std::stable_sort(preference.begin(), preference.end(), [&](FacilityKind a, FacilityKind b) {
        return facilities[enum_index(a)].level < facilities[enum_index(b)].level;
    });
    for (const FacilityKind kind : preference) out.push_back({kind, ProjectType::Upgrade});
    return out;
}

bool eligible(const ProjectCandidate& candidate, const Facility& facility, const InvestmentInputs& inputs) {
    if (under_way(candidate.kind, inputs)) return false;
    if (candidate.type == ProjectType::Renovation) return facility.level >= 1 && facility.age > kRenovationAge;
    if (candidate.type != ProjectType::Upgrade || facility.level >= kTopFacilityLevel) return false;
    const auto next = static_cast<std::uint8_t>(facility.level + 1);
    const WideInt added_upkeep =
        WideInt{facility_upkeep(candidate.kind, next)} - facility_upkeep(candidate.kind, facility.level);
    if (added_upkeep > inputs.income) return false;
    if (candidate.kind == FacilityKind::Stadium) {
        const double seats = static_cast<double>(stadium_seats(facility.level));
        const double step = static_cast<double>(stadium_seats(next) - stadium_seats(facility.level));
        if (inputs.demand - seats < 0.5 * step) return false;
    }
    return true;
}

}  // namespace

const PersonaTraits& persona_traits(Persona persona) { return kPersonas[enum_index(persona)]; }

bool facility_priority_ok(const ProjectCandidate& candidate, const InvestmentInputs& inputs) {
    return eligible(candidate, by_kind(inputs.facilities)[enum_index(candidate.kind)], inputs);
}

InvestmentPlan plan_ai_investment(const InvestmentInputs& inputs) {
    const PersonaTraits& traits = persona_traits(inputs.persona);
    const Facilities facilities = by_kind(inputs.facilities);
    InvestmentPlan plan;

    // The allocations: shares of a season's gain, scaled down to what the reserves hold.
    const double base = static_cast<double>(std::max<std::int64_t>(inputs.income, 0));
    plan.development = truncate_saturating(traits.development_share * base);
    plan.recruiting = truncate_saturating(traits.recruiting_share * base);
    const WideInt asked = WideInt{plan.development} + plan.recruiting;
    const std::int64_t available = std::max<std::int64_t>(inputs.reserves, 0);
    if (asked > inputs.reserves) {
        const double s = static_cast<double>(available) / static_cast<double>(std::max<WideInt>(asked, 1));
        plan.development = truncate_saturating(static_cast<double>(plan.development) * s);
        plan.recruiting = truncate_saturating(static_cast<double>(plan.recruiting) * s);
        // Rounding in the scale can leave a dollar too many only for reserves beyond 2^52; take it back
        // so that the allocations can always be paid.
        const std::int64_t over = saturate_i64(WideInt{plan.development} + plan.recruiting - available);
        if (over > 0) {
            const std::int64_t from_recruiting = std::min(over, plan.recruiting);
            plan.recruiting -= from_recruiting;
            plan.development -= over - from_recruiting;
        }
    }
    const WideInt remaining = WideInt{inputs.reserves} - plan.development - plan.recruiting;

    // The project: the first eligible candidate that the money left covers, its cost times the
    // persona's factor. The first eligible one, if it is not the project, is what the program saves for.
    std::optional<ProjectCandidate> chosen;
    std::int64_t chosen_cost = 0;
    std::optional<std::int64_t> target_cost;
    bool first_eligible = true;
    for (const ProjectCandidate& candidate : candidates(facilities, traits)) {
        const Facility& facility = facilities[enum_index(candidate.kind)];
        if (!eligible(candidate, facility, inputs)) continue;
        const std::int64_t cost = candidate_cost(candidate, facility);
        const bool affordable =
            static_cast<double>(cost) * traits.project_cost_factor <= static_cast<double>(remaining);
        if (affordable) {
            chosen = candidate;
            chosen_cost = cost;
            break;
        }
        if (first_eligible) target_cost = cost;
        first_eligible = false;
    }
    if (chosen) {
        plan.kind = chosen->kind;
        plan.type = chosen->type;
    }

    // A fifth of the surplus beyond what is kept and the project goes to development and recruiting.
    const std::int64_t keep =
        target_cost ? std::max(traits.reserve_floor,
                               truncate_saturating(static_cast<double>(*target_cost) * traits.project_cost_factor))
                    : traits.reserve_floor;
    const WideInt surplus = remaining - keep - chosen_cost;
    const std::int64_t extra = saturate_i64(std::max<WideInt>(surplus, 0) / kExtraDivisor);
    const double shares = traits.development_share + traits.recruiting_share;
    plan.development = add_saturating(
        plan.development, truncate_saturating(static_cast<double>(extra) * traits.development_share / shares));
    plan.recruiting = add_saturating(
        plan.recruiting, truncate_saturating(static_cast<double>(extra) * traits.recruiting_share / shares));
    return plan;
}

}  // namespace bt
