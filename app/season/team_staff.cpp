/*
 * Builds the side a program fields on a given day. Pitchers and hitters are first brought to their
 * condition for that day, the staff then plans from those figures, and the user's picks override
 * the plan. The plan and the lineup hold indexes into the pitcher and hitter lists, which are
 * resolved into players at the end.
 */
#include "app/season/team_staff.hpp"

#include <algorithm>

#include "engine/sim/fatigue.hpp"
#include "engine/sim/manager/staff.hpp"

namespace bt {

sim::Side choose_team_staff(const ProgramRoster& roster, const ResolvedCard* card, const StaffLineup* staff,
                            const DayContext& context, std::optional<std::int64_t> chosen_starter,
                            const std::optional<std::vector<sim::Assignment>>& chosen_order) {
    const std::vector<sim::Pitcher> pitchers =
        compute_pitcher_readiness(roster.pitchers, context.pitch_log, context.day);
    std::optional<sim::PitchingCard> pitching;
    if (card) pitching = pitching_card(*card);
    sim::PitchingPlan plan = sim::plan_pitching(pitchers, pitching, context.day, context.regular);

    if (chosen_starter) {
        if (const auto chosen = find_pitcher(roster, *chosen_starter)) {
            plan.starter = *chosen;
            // He must leave the bullpen, or he would be listed both as starter and as reliever.
            std::erase(plan.bullpen, *chosen);
        }
    }

    auto [hitters, lineup] = compute_hitter_condition(roster.hitters, context.appearance_log, context.day, card, staff);
    if (chosen_order) lineup = *chosen_order;

    sim::Side side;
    std::vector<bool> in_lineup(hitters.size(), false);
    // A chosen order must use indexes into this hitter list; at() throws on one beyond its end.
    // Whoever is not marked here goes to the bench.
    for (const sim::Assignment& entry : lineup) {
        side.lineup.push_back(sim::LineupEntry{sim::with_condition_penalty(hitters.at(entry.hitter)), entry.position});
        in_lineup[entry.hitter] = true;
    }
    side.starter = pitchers[plan.starter];
    for (const std::size_t i : plan.bullpen) side.bullpen.push_back(pitchers[i]);
    for (std::size_t i = 0; i < hitters.size(); ++i) {
        if (!in_lineup[i]) side.bench.push_back(sim::with_condition_penalty(hitters[i]));
    }
    return side;
}

}  // namespace bt
