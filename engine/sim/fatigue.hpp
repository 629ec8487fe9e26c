#pragma once
// Position players tire: every game appearance leaves a seeded load on the player, and his condition
// on a day follows from the loads of his last seven days and from how many days in a row he played.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/enums.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

// One game of one position player.
struct Appearance {
    std::int32_t day = 0;
    std::uint8_t load = 100;           // 50-150
    std::optional<Position> position;  // where he played; none when unknown
    bool started = false;              // in the starting lineup

    friend bool operator==(const Appearance&, const Appearance&) = default;
};

// The appearance with its load drawn from the stream of (seed, game id, player id): the same appearance
// always has the same load. Callers pass the save seed.
Appearance draw_appearance_load(std::int32_t day, std::optional<Position> position, bool started, std::uint64_t seed,
                                std::int64_t game_id, std::int64_t player_id);

// His condition (0-100) before the game of `day`, from the appearances of that day and the six before.
std::uint8_t hitter_condition(std::span<const Appearance> appearances, std::int32_t day);

// The hitter as he takes the field with his condition: every rating lowered by 0.12 for each point of
// condition below 100.
Hitter with_condition_penalty(Hitter hitter);

}  // namespace bt::sim
