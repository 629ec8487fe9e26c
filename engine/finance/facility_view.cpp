/*
 * Builds one view per facility from its stored state and the price, upkeep, effect and gate
 * formulas. The payback of a finished upgrade walks the yearly books, while last season's earnings
 * and the next level's gain come from the single gate passed in. A project under way ends the view
 * early, so offers for a renovation or a next level appear only without one.
 */
#include "engine/finance/facility_view.hpp"

#include <algorithm>

#include "engine/core/rounding.hpp"
#include "engine/core/saturating.hpp"
#include "engine/finance/facility_costs.hpp"

namespace bt {
namespace {

// level_gain treats every kind but the stadium as a field, so both of its callers test this first.
bool earns_at_gate(FacilityKind kind) { return kind == FacilityKind::Stadium || kind == FacilityKind::Field; }

// What the current level of a built stadium or field brings in a season at this gate, before upkeep:
// the stadium its added seats, the field its ticket bonus.
double level_gain(FacilityKind kind, std::uint8_t level, const GateFigures& gate) {
    // Needs a level of at least 1: at 0 the cast would wrap to 255, which counts as the top level.
    return kind == FacilityKind::Stadium ? stadium_seat_gain(gate, static_cast<std::uint8_t>(level - 1), level)
                                         : field_level_gain(gate);
}

std::optional<std::int64_t> earned(const Facility& f, std::uint8_t effective, const std::optional<GateFigures>& gate) {
    if (f.level < 1 || !gate || !earns_at_gate(f.kind)) return std::nullopt;
    const std::int64_t gain = round_saturating(level_gain(f.kind, f.level, *gate));
    // The stadium's gain already covers all the seats its level added, but the field's is for one
    // level and is multiplied by the level it works at. Rounding comes first, so 1,000.4 at level
    // 3 earns 3,000.
    if (f.kind == FacilityKind::Stadium) return gain;
    return mul_saturating(std::min(effective, kTopFacilityLevel), gain);
}

// The returns of the upgrade that built the current level, season by season from its ready year, net
// of the upkeep it added. Only a built level has such an upgrade.
std::optional<FacilityPayback> payback(const Facility& f, std::span<const FinishedUpgrade> upgrades,
                                       std::span<const BudgetYear> books) {
    if (f.level < 1 || !earns_at_gate(f.kind)) return std::nullopt;
    // If two records match the kind and level, the first in the given order counts; with no record
    // there is no payback to show.
    const auto upgrade = std::find_if(upgrades.begin(), upgrades.end(), [&](const FinishedUpgrade& u) {
        return u.kind == f.kind && u.to_level == f.level;
    });
    if (upgrade == upgrades.end()) return std::nullopt;
    const auto below = static_cast<std::uint8_t>(f.level - 1);
    const WideInt added_upkeep = WideInt{facility_upkeep(f.kind, f.level)} - facility_upkeep(f.kind, below);
    FacilityPayback out{upgrade->cost, 0, std::nullopt};
    WideInt returned = 0;
    for (const BudgetYear& year : books) {
        // The ready year itself counts, as the new level is in use from that preseason.
        if (year.year < upgrade->ready_year) continue;
        const auto gate = gate_of(year);
        // A season without a gate is skipped whole: it brings no gain and is not charged the added
        // upkeep either.
        if (!gate) continue;
        returned += round_saturating(level_gain(f.kind, f.level, *gate)) - added_upkeep;
        // Keeps the first year that reached the cost, even if a later season with less gain than
        // upkeep pulls the total down again. At a cost of 1,000,000 and 400,000 net a season, the
        // third season sets it with 1,200,000. This relies on the books being in year order.
        if (!out.paid_year && returned >= upgrade->cost) out.paid_year = year.year;
    }
    out.returned = saturate_i64(returned);
    return out;
}

NextLevelView next_level(const Facility& f, std::int64_t year, const std::optional<GateFigures>& gate) {
    const ProjectTerms terms = upgrade_terms(f.kind, f.level, year);
    NextLevelView next;
    next.level = terms.to_level;
    next.cost = terms.cost;
    next.ready_year = terms.ready_year;
    next.upkeep = facility_upkeep(f.kind, terms.to_level);
    next.effect = facility_effect(f.kind, terms.to_level);
    if (f.kind == FacilityKind::Stadium) {
        next.capacity = stadium_seats(terms.to_level);
        if (gate) {
            const double seats = static_cast<double>(stadium_seats(f.level));
            // Demand below the present seats makes this negative, and it is then shown as 0: 1,200
            // fans for 1,500 seats give -300.
            const double more = std::min(gate->demand, static_cast<double>(*next.capacity)) - seats;
            next.new_fans = round_saturating(std::max(more, 0.0));
        }
    }
    if (gate) next.gain = upgrade_payoff(f.kind, f.level, *gate);
    // Without a positive gain the cost is never covered, so the field stays empty; the test also
    // prevents a division by zero.
    if (next.gain && *next.gain > 0) {
        // Adding the remainder's season after the division rounds up without enlarging the cost:
        // 2,500,000 at 1,000,000 a season is 2 + 1 = 3.
        next.payback_seasons = next.cost / *next.gain + (next.cost % *next.gain != 0 ? 1 : 0);
    }
    return next;
}

FacilityView facility_view(const Facility& f, std::span<const OpenProject> open_projects,
                           std::span<const FinishedUpgrade> finished_upgrades, std::span<const BudgetYear> books,
                           std::int64_t year, const std::optional<GateFigures>& gate) {
    FacilityView view;
    view.kind = f.kind;
    view.label = facility_label(f.kind);
    view.level = f.level;
    view.opened_year = sub_saturating(year, f.age);
    view.condition = facility_condition(f.age);
    view.effective = effective_level(f);
    if (f.kind == FacilityKind::Stadium) view.capacity = stadium_seats(f.level);
    view.upkeep = facility_upkeep(f.kind, f.level);
    // The effect follows the working level, while capacity and upkeep above follow the built one.
    view.effect = facility_effect(f.kind, view.effective);
    view.earned = earned(f, view.effective, gate);
    view.payback = payback(f, finished_upgrades, books);

    const auto project = std::find_if(open_projects.begin(), open_projects.end(),
                                      [&](const OpenProject& p) { return p.kind == f.kind; });
    if (project != open_projects.end()) {
        view.building = BuildingView{project->to_level, project->ready_year};
        view.renovating = project->renovation;
        // check_facility_project refuses a second project of the same kind, so nothing further is
        // offered.
        return view;
    }
    // This limit applies to the offer only; check_facility_project does not look at condition.
    const bool aged = view.condition == FacilityCondition::Dated || view.condition == FacilityCondition::Worn;
    if (f.level >= 1 && aged) {
        const ProjectTerms terms = renovation_terms(f.kind, f.level, year);
        view.renovation = RenovationView{terms.cost, terms.ready_year};
    }
    if (f.level < kTopFacilityLevel) view.next = next_level(f, year, gate);
    return view;
}

}  // namespace

std::array<FacilityView, 5> build_facility_views(const Facilities& facilities,
                                                 std::span<const OpenProject> open_projects,
                                                 std::span<const FinishedUpgrade> finished_upgrades,
                                                 std::span<const BudgetYear> books, std::int64_t year,
                                                 const std::optional<GateFigures>& gate) {
    std::array<FacilityView, 5> views;
    for (std::size_t i = 0; i < views.size(); ++i) {
        // Views take the order of the input, with no lookup by kind.
        views[i] = facility_view(facilities[i], open_projects, finished_upgrades, books, year, gate);
    }
    return views;
}

}  // namespace bt
