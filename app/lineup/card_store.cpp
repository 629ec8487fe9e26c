/*
 * Keeps a program's card as rows of lineup_cards and depth_charts, and replaces or removes both
 * sets together. Storing writes the card as given, without checking it, so check_sent_depth is a
 * separate step for the caller to take beforehand. The staff's chart is worked out from an order
 * and a roster alone and stores nothing.
 */
#include "app/lineup/card_store.hpp"

#include <algorithm>

#include "app/db/transaction.hpp"
#include "engine/sim/manager/depth.hpp"

namespace bt {
namespace {

constexpr std::uint8_t kMaxRestLine = 100;

bool in_order(std::span<const Slot> order, auto matches) { return std::any_of(order.begin(), order.end(), matches); }

// Opens no transaction itself: both callers hold one, which is what ties the two deletes together.
void delete_rows(db::Connection& connection, std::int64_t program_id) {
    connection.execute("DELETE FROM lineup_cards WHERE program_id = ?1", program_id);
    connection.execute("DELETE FROM depth_charts WHERE program_id = ?1", program_id);
}

}  // namespace

std::optional<std::string_view> check_sent_depth(const Card& card, const ProgramRoster& roster) {
    for (std::size_t i = 0; i < card.depth.size(); ++i) {
        const Depth& entry = card.depth[i];
        if (!in_order(card.order, [&](const Slot& s) { return s.position == entry.position; })) {
            return "the depth chart has a spot that isn't in the lineup";
        }
        // Only the entries before this one are searched, so an entry never matches itself: with C,
        // SS, C the third is refused.
        const auto earlier = card.depth.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::any_of(card.depth.begin(), earlier, [&](const Depth& d) { return d.position == entry.position; })) {
            return "a spot can only have one backup";
        }
        if (entry.rest_below > kMaxRestLine) return "rest lines run from 0 to 100";
        // An entry may name no backup; the roster and order checks then have nothing to test.
        if (entry.backup) {
            if (!find_hitter(roster, *entry.backup)) return "a backup isn't on the roster";
            if (in_order(card.order, [&](const Slot& s) { return s.player_id == *entry.backup; })) {
                return "a backup can't also start";
            }
        }
    }
    return std::nullopt;
}

// Old rows go first, so a shorter rotation or a dropped closer leaves nothing behind from the
// earlier card.
void store_lineup_card(db::Connection& connection, std::int64_t program_id, const Card& card) {
    db::Transaction tx(connection);
    delete_rows(connection, program_id);
    constexpr std::string_view kInsertCard =
        "INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) VALUES (?1, ?2, ?3, ?4, ?5)";
    // The slot is the index from 0, and reading back by slot restores the order of the list.
    for (std::size_t i = 0; i < card.order.size(); ++i) {
        connection.execute(kInsertCard, program_id, "order", static_cast<std::int64_t>(i), card.order[i].player_id,
                           to_text(card.order[i].position));
    }
    for (std::size_t i = 0; i < card.rotation.size(); ++i) {
        connection.execute(kInsertCard, program_id, "rotation", static_cast<std::int64_t>(i), card.rotation[i],
                           db::null);
    }
    // A missing closer or setup man writes no row, and is read back as none.
    if (card.closer) connection.execute(kInsertCard, program_id, "closer", 0, *card.closer, db::null);
    if (card.setup) connection.execute(kInsertCard, program_id, "setup", 0, *card.setup, db::null);
    for (const Depth& entry : card.depth) {
        // A spot without a backup still gets its row, with a null player, so its rest line is
        // kept.
        connection.execute(
            "INSERT INTO depth_charts (program_id, position, player_id, rest_below) VALUES (?1, ?2, ?3, ?4)",
            program_id, to_text(entry.position), entry.backup, entry.rest_below);
    }
    tx.commit();
}

void delete_lineup_card(db::Connection& connection, std::int64_t program_id) {
    db::Transaction tx(connection);
    delete_rows(connection, program_id);
    tx.commit();
}

std::variant<std::vector<Depth>, CardRefusal> staff_depth_for(std::span<const Slot> order,
                                                              const ProgramRoster& roster) {
    // The default chart is built on resolved assignments, so the order has to pass its check
    // first; a refusal is handed back unchanged.
    auto resolved = resolve_batting_order(order, roster);
    if (const auto* refusal = std::get_if<CardRefusal>(&resolved)) return *refusal;
    const auto& assignments = std::get<std::vector<sim::Assignment>>(resolved);
    return depth_entries(sim::default_depth_chart(roster.hitters, assignments), roster);
}

}  // namespace bt
