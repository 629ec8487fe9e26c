#pragma once
// The computer manager's pitching staff for one game: the pitcher values, the default rotation, the
// day's starter with its fallbacks, and the bullpen order with the card's closer and setup man.
// Pitchers are indexes into the caller's list of the day's pitchers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

// What a lineup card says about the staff, resolved to pitcher indexes.
struct PitchingCard {
    std::vector<std::size_t> rotation;  // in turn order
    std::optional<std::size_t> closer;
    std::optional<std::size_t> setup;
};

struct PitchingPlan {
    std::size_t starter = 0;
    std::vector<std::size_t> bullpen;  // in order: closer first, setup man second when the card names them

    friend bool operator==(const PitchingPlan&, const PitchingPlan&) = default;
};

// Values, lowered by fatigue (readiness percent below 100).
double starter_score(const Pitcher& pitcher);  // plus 3 when listed SP
double relief_score(const Pitcher& pitcher);
double bullpen_value(const Pitcher& pitcher);  // relief_score, plus 3 when listed RP
// The role's rating weights over his ratings (unrounded), plus 3 when listed at that role (SP or RP).
double role_value(const Pitcher& pitcher, Position role);

// Best first; equal values keep the input order.
std::vector<std::size_t> sort_player_indices(std::span<const Pitcher> pitchers, Position role);
std::vector<std::size_t> sort_starters(std::span<const Pitcher> pitchers);
// The relief-available candidates first, then each group by bullpen value.
std::vector<std::size_t> sort_relievers(std::span<const Pitcher> pitchers, std::span<const std::size_t> candidates);

// The day's starter and bullpen. Without a card the rotation is the four best by SP value and there is
// no closer or setup man. `regular`: a regular-season game (`day` picks the rotation slot). No pitcher
// or an empty rotation: StaffRefusal.
PitchingPlan plan_pitching(std::span<const Pitcher> pitchers, const std::optional<PitchingCard>& card, std::int32_t day,
                           bool regular);

}  // namespace bt::sim
