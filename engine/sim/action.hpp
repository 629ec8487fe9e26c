#pragma once
// The user's manager actions in a live game, and what the staff does when they run out.

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/core/enums.hpp"

namespace bt::sim {

// The call for the coming plate appearance (walk: an intentional walk ordered by the side in the field).
enum class Call : std::uint8_t { Normal, Bunt, Steal, Walk };

// When the stored actions run out: stop, let the staff finish the half-inning, or the game.
enum class Until : std::uint8_t { Pause, Half, End };

namespace action {
struct BringIn {  // "pitcher": the bullpen pitcher `id` comes in
    std::int64_t id = 0;
    friend bool operator==(const BringIn&, const BringIn&) = default;
};
struct PinchHit {  // "pinch_hit": the bench hitter `id` bats for the batter due up
    std::int64_t id = 0;
    friend bool operator==(const PinchHit&, const PinchHit&) = default;
};
struct PinchRun {  // "pinch_run": the bench hitter `id` runs for the runner on `base` (0 first)
    std::uint64_t base = 0;
    std::int64_t id = 0;
    friend bool operator==(const PinchRun&, const PinchRun&) = default;
};
struct Defense {  // "defense": the bench hitter `id` replaces `out` in the field
    std::int64_t id = 0;
    std::int64_t out = 0;
    friend bool operator==(const Defense&, const Defense&) = default;
};
struct Switch {  // "switch": the fielders `a` and `b` trade positions
    std::int64_t a = 0;
    std::int64_t b = 0;
    friend bool operator==(const Switch&, const Switch&) = default;
};
struct MakeCall {  // "call"
    Call call = Call::Normal;
    friend bool operator==(const MakeCall&, const MakeCall&) = default;
};
struct Staff {  // "staff": the staff decides the next plate appearance
    friend bool operator==(const Staff&, const Staff&) = default;
};
}  // namespace action

using Action = std::variant<action::BringIn, action::PinchHit, action::PinchRun, action::Defense, action::Switch,
                            action::MakeCall, action::Staff>;

}  // namespace bt::sim

namespace bt {

template <>
struct EnumTexts<sim::Call> {
    static constexpr std::array<std::string_view, 4> kTexts{"normal", "bunt", "steal", "walk"};
};

template <>
struct EnumTexts<sim::Until> {
    static constexpr std::array<std::string_view, 3> kTexts{"pause", "half", "end"};
};

}  // namespace bt
