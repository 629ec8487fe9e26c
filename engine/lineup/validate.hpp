#pragma once
// The check of a lineup card against a program's roster, and the card resolved to places in that
// roster. The checks run in a fixed order and the first failure is the answer: the batting order,
// then the rotation, the closer and the setup man. The depth chart never fails the check.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/lineup/card.hpp"
#include "engine/lineup/roster.hpp"
#include "engine/sim/manager/depth.hpp"
#include "engine/sim/manager/lineup.hpp"
#include "engine/sim/manager/staff.hpp"

namespace bt {

// A card that passed the check, with hitter and pitcher indexes into the roster it was checked against.
struct ResolvedCard {
    std::vector<sim::Assignment> order;  // nine, in batting order
    std::vector<std::size_t> rotation;   // four, in turn order
    std::optional<std::size_t> closer;
    std::optional<std::size_t> setup;
    std::vector<sim::DepthSpot> depth;  // in the order C, SS, CF, 2B, 3B, RF, LF, 1B, DH

    friend bool operator==(const ResolvedCard&, const ResolvedCard&) = default;
};

// What the staff rules read of a resolved card.
sim::PitchingCard pitching_card(const ResolvedCard& card);

// The refusal of a card: one of the fixed texts of the check.
struct CardRefusal {
    std::string_view text;

    friend bool operator==(const CardRefusal&, const CardRefusal&) = default;
};

using CardCheck = std::variant<ResolvedCard, CardRefusal>;

// The resolved card, or the text of the first check that fails. A card without depth entries gets the
// staff's depth chart for its batting order.
CardCheck validate_lineup(const Card& card, const ProgramRoster& roster);

// The batting order matched to the roster's hitters and checked by the engine's lineup rules: the
// refusal "a player in the lineup isn't on the roster" for the first slot without a rostered hitter,
// then the lineup check's own texts. The first steps of validate_lineup.
std::variant<std::vector<sim::Assignment>, CardRefusal> resolve_batting_order(std::span<const Slot> order,
                                                                              const ProgramRoster& roster);

// A resolved depth chart written back as card entries: backup places become player ids, in spot order.
std::vector<Depth> depth_entries(std::span<const sim::DepthSpot> spots, const ProgramRoster& roster);

// For each spot in fill order, the card's first entry at that spot (spots without one are left out). A
// backup who is not one of the roster's hitters, or who bats in `order`, is dropped; a rest line above
// 100 counts as 100.
std::vector<sim::DepthSpot> resolve_depth_chart(std::span<const Depth> depth, const ProgramRoster& roster,
                                                std::span<const sim::Assignment> order);

// The index of the roster's hitter or pitcher with this id, or none.
std::optional<std::size_t> find_hitter(const ProgramRoster& roster, std::int64_t player_id);
std::optional<std::size_t> find_pitcher(const ProgramRoster& roster, std::int64_t player_id);

}  // namespace bt
