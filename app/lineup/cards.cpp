/*
 * Rebuilds cards from their rows and, for the league as a whole, keeps those that pass the lineup
 * check. Both functions start from the same reader, so the checked cards differ from the saved
 * ones only in what the check resolves or leaves out.
 */
#include "app/lineup/cards.hpp"

#include <string>
#include <variant>

#include "app/game/stored_values.hpp"

namespace bt {

CardMap read_lineup_card_rows(db::Connection& connection, std::optional<std::int64_t> program_id) {
    CardMap cards;
    // A null program makes the WHERE clause true for every row. Sorting by slot lets push_back
    // restore the saved sequence of the order and the rotation.
    for (const db::Row& row : connection.query("SELECT program_id, kind, player_id, position FROM lineup_cards "
                                               "WHERE ?1 IS NULL OR program_id = ?1 ORDER BY program_id, kind, slot",
                                               program_id)) {
        // The first row of a program creates its card, and later rows add to it.
        Card& card = cards[row.get<std::int64_t>(0)];
        const auto kind = row.get<std::string>(1);
        const auto player_id = row.get<std::int64_t>(2);
        if (kind == "rotation") {
            card.rotation.push_back(player_id);
        } else if (kind == "order") {
            card.order.push_back({player_id, parse_stored_position(row.get<std::string>(3))});
        } else if (kind == "setup") {
            card.setup = player_id;
        } else if (kind == "closer") {
            card.closer = player_id;
        }
    }
    // Adds to the cards built above, or starts a new one for a program that has depth rows only.
    for (const db::Row& row : connection.query("SELECT program_id, position, player_id, rest_below FROM depth_charts "
                                               "WHERE ?1 IS NULL OR program_id = ?1 ORDER BY program_id, position",
                                               program_id)) {
        const Position position = parse_stored_position(row.get<std::string>(1));
        cards[row.get<std::int64_t>(0)].depth.push_back(
            {position, row.get<std::optional<std::int64_t>>(2), row.get<std::uint8_t>(3)});
    }
    return cards;
}

ResolvedCardMap load_lineup_cards(db::Connection& connection, const RosterMap& rosters) {
    ResolvedCardMap resolved;
    for (const auto& [program_id, card] : read_lineup_card_rows(connection, std::nullopt)) {
        const ProgramRoster* roster = find_program_roster(rosters, program_id);
        if (roster == nullptr) continue;
        // Checked against the roster as it is now, so a card that was valid when saved can fail
        // here.
        CardCheck check = validate_lineup(card, *roster);
        if (auto* passed = std::get_if<ResolvedCard>(&check)) resolved.emplace(program_id, std::move(*passed));
    }
    return resolved;
}

}  // namespace bt
