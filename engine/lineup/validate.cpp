/*
 * Turns a card's player ids into places in one program's roster and refuses the card at the first
 * rule it breaks. The batting order is resolved first because both ways of making the depth chart
 * take it as input, and the rotation comes before the closer and setup man because each is
 * compared with it. depth_entries goes the other way, from places back to ids. Nothing is kept
 * between calls, so the caller must pair places with the roster they came from.
 */
#include "engine/lineup/validate.hpp"

#include <algorithm>

namespace bt {
namespace {

// Has the type of a card's rest line, since std::min in resolve_depth_chart needs both arguments
// alike.
constexpr std::uint8_t kMaxRestLine = 100;

// Scans from the front and stops at the first match, so it doesn't rely on the list being sorted.
template <typename Player>
std::optional<std::size_t> find_by_id(const std::vector<Player>& players, std::int64_t player_id) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].id == player_id) return i;
    }
    return std::nullopt;
}

bool contains(std::span<const std::size_t> list, std::size_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::optional<std::size_t> find_hitter(const ProgramRoster& roster, std::int64_t player_id) {
    return find_by_id(roster.hitters, player_id);
}

std::optional<std::size_t> find_pitcher(const ProgramRoster& roster, std::int64_t player_id) {
    return find_by_id(roster.pitchers, player_id);
}

sim::PitchingCard pitching_card(const ResolvedCard& card) { return {card.rotation, card.closer, card.setup}; }

std::variant<std::vector<sim::Assignment>, CardRefusal> resolve_batting_order(std::span<const Slot> order,
                                                                              const ProgramRoster& roster) {
    std::vector<sim::Assignment> out;
    for (const Slot& slot : order) {
        const auto hitter = find_hitter(roster, slot.player_id);
        // An unknown id ends the walk at once, so sim::check_lineup only sees lists whose hitters
        // are all on the roster.
        if (!hitter) return CardRefusal{"a player in the lineup isn't on the roster"};
        out.push_back({*hitter, slot.position});
    }
    if (const auto refusal = sim::check_lineup(out)) return CardRefusal{*refusal};
    return out;
}

std::vector<Depth> depth_entries(std::span<const sim::DepthSpot> spots, const ProgramRoster& roster) {
    std::vector<Depth> out;
    out.reserve(spots.size());
    for (const sim::DepthSpot& spot : spots) {
        std::optional<std::int64_t> backup;
        // A place past the end of the hitters makes at() throw, so the spots must have been
        // resolved against this roster.
        if (spot.backup) backup = roster.hitters.at(*spot.backup).id;
        out.push_back(Depth{spot.position, backup, spot.rest_below});
    }
    return out;
}

CardCheck validate_lineup(const Card& card, const ProgramRoster& roster) {
    ResolvedCard resolved;

    auto order = resolve_batting_order(card.order, roster);
    if (const auto* refusal = std::get_if<CardRefusal>(&order)) return *refusal;
    resolved.order = std::move(std::get<std::vector<sim::Assignment>>(order));

    for (const std::int64_t id : card.rotation) {
        const auto pitcher = find_pitcher(roster, id);
        if (!pitcher) return CardRefusal{"a starter isn't on the roster"};
        resolved.rotation.push_back(*pitcher);
    }
    // Counted after the lookups, so an unknown starter is reported before a wrong number of
    // starters.
    if (resolved.rotation.size() != sim::kRotationSize) return CardRefusal{"the rotation needs four starters"};
    for (std::size_t i = 0; i < resolved.rotation.size(); ++i) {
        // Each starter is compared with those before him: places 2, 5, 2, 7 are refused at i = 2,
        // where the first two already hold 2.
        if (contains(std::span(resolved.rotation).first(i), resolved.rotation[i])) {
            return CardRefusal{"a pitcher can only start once in the rotation"};
        }
    }

    if (card.closer) {
        resolved.closer = find_pitcher(roster, *card.closer);
        if (!resolved.closer) return CardRefusal{"the closer isn't on the roster"};
        if (contains(resolved.rotation, *resolved.closer)) return CardRefusal{"the closer can't also start"};
    }
    if (card.setup) {
        resolved.setup = find_pitcher(roster, *card.setup);
        if (!resolved.setup) return CardRefusal{"the setup man isn't on the roster"};
        if (contains(resolved.rotation, *resolved.setup)) return CardRefusal{"the setup man can't also start"};
        // Without a closer resolved.closer is empty, which never equals a filled optional, so a
        // setup man alone passes.
        if (resolved.setup == resolved.closer) return CardRefusal{"the setup man can't also close"};
    }

    // One card entry is enough to replace the whole default chart; spots the card leaves out are
    // not filled from it.
    resolved.depth = card.depth.empty() ? sim::default_depth_chart(roster.hitters, resolved.order)
                                        : resolve_depth_chart(card.depth, roster, resolved.order);
    return resolved;
}

std::vector<sim::DepthSpot> resolve_depth_chart(std::span<const Depth> depth, const ProgramRoster& roster,
                                                std::span<const sim::Assignment> order) {
    std::vector<sim::DepthSpot> spots;
    // Walking the fill order instead of the card's entries fixes the order of the result and
    // leaves a second entry for the same spot unread.
    for (const Position spot : sim::kFillOrder) {
        const auto entry =
            std::find_if(depth.begin(), depth.end(), [spot](const Depth& d) { return d.position == spot; });
        if (entry == depth.end()) continue;
        std::optional<std::size_t> backup = entry->backup ? find_hitter(roster, *entry->backup) : std::nullopt;
        if (backup &&
            std::any_of(order.begin(), order.end(), [&](const sim::Assignment& a) { return a.hitter == *backup; })) {
            // Only the backup is cleared; the spot keeps its place in the chart and its rest line.
            backup.reset();
        }
        spots.push_back({spot, backup, std::min(entry->rest_below, kMaxRestLine)});
    }
    return spots;
}

}  // namespace bt
