/*
 * Rates every program in a first pass as its staff would field it, then replaces the user's entry
 * with the strength of his card. One load of the rosters serves both passes and the card loader.
 * Without a user program the cards aren't read.
 */
#include "app/lineup/team_strengths.hpp"

#include "app/lineup/cards.hpp"
#include "app/lineup/rosters.hpp"

namespace bt {

std::map<std::int64_t, UnitStrengths> load_team_strengths(db::Connection& connection,
                                                          std::optional<std::int64_t> user_program_id) {
    const RosterMap rosters = load_rosters(connection, std::nullopt);
    std::map<std::int64_t, UnitStrengths> strengths;
    for (const auto& [program_id, roster] : rosters) {
        strengths[program_id] = staff_strength(roster.hitters, roster.pitchers);
    }
    if (!user_program_id) return strengths;

    // The user's program is rated from its own card while that card still fits its roster.
    const ResolvedCardMap cards = load_lineup_cards(connection, rosters);
    const ProgramRoster* roster = find_program_roster(rosters, *user_program_id);
    const auto card = cards.find(*user_program_id);
    // With no rostered players or no card in the map, the first pass's result stands.
    if (roster == nullptr || card == cards.end()) return strengths;
    strengths[*user_program_id] =
        card_strength(roster->hitters, roster->pitchers, card->second.order, pitching_card(card->second));
    return strengths;
}

}  // namespace bt
