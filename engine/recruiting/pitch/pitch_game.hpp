#pragma once
// The pitch card game. A coach holds three cards, each with a cost range and an effect range; a card
// played draws a cost from the pitch's budget and an effect added to its gain. The player stops when he
// likes (banks); the budget used up exactly ends the pitch (exhausted), overdrawn ends it with nothing
// (busted). Every draw is a range draw on the stream the caller hands in, in a fixed order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/rng/rng.hpp"

namespace bt::recruiting {

struct PitchRules {
    std::int32_t cost_mid_min = 0;       // lowest centre of a cost range
    std::int32_t cost_mid_max = 0;       // highest centre of a cost range
    std::int32_t cost_spread_min = 0;    // lowest half-width of a cost range
    std::int32_t cost_spread_max = 0;    // highest half-width of a cost range
    std::int32_t effect_spread_min = 0;  // lowest half-width of an effect range, percent of its centre
    std::int32_t effect_spread_max = 0;  // highest half-width of an effect range, percent of its centre
    std::int32_t efficiency_min = 0;     // card efficiency in percent at rating 0
    std::int32_t efficiency_max = 0;     // card efficiency in percent at rating 100
    std::int32_t multiplier_min = 0;     // lowest random multiplier of an effect centre, percent
    std::int32_t multiplier_max = 0;     // highest random multiplier of an effect centre, percent
    std::int32_t budget_base = 0;        // budget at rating 0
    std::int32_t budget_per_ten = 0;     // budget added per ten rating points

    friend bool operator==(const PitchRules&, const PitchRules&) = default;
};

// The one table every pitch is played with.
inline constexpr PitchRules kPitchRules{6, 14, 0, 5, 0, 60, 70, 150, 60, 150, 20, 2};

// Both ranges inclusive.
struct PitchCard {
    std::int32_t cost_min = 0;
    std::int32_t cost_max = 0;
    std::int32_t effect_min = 0;
    std::int32_t effect_max = 0;

    friend bool operator==(const PitchCard&, const PitchCard&) = default;
};

struct PitchPlay {
    PitchCard card;  // as it stood when played
    std::int32_t cost = 0;
    std::int32_t effect = 0;

    friend bool operator==(const PitchPlay&, const PitchPlay&) = default;
};

// Banked, exhausted and busted are closed and final.
enum class PitchStatus : std::uint8_t { Open, Banked, Exhausted, Busted };

inline constexpr std::size_t kHandSize = 3;
using PitchHand = std::array<PitchCard, kHandSize>;

struct PitchGame {
    std::vector<PitchPlay> plays;  // in order; empty when dealt
    PitchRules rules;              // every later hand is dealt with these
    PitchHand hand;                // the cards that may be played now
    std::int32_t budget = 0;
    std::int32_t remaining = 0;  // budget less every cost drawn; below 0 after a bust
    std::int32_t gained = 0;     // every effect drawn, the busting play's included
    PitchStatus status = PitchStatus::Open;
    std::uint8_t rating = 0;  // the pitching coach's recruiting rating, 0-100

    friend bool operator==(const PitchGame&, const PitchGame&) = default;
};

// A play that was refused; the game and the stream are left as they were.
struct PitchError {
    enum class Kind : std::uint8_t { NotOpen, NoSuchCard };
    Kind kind = Kind::NotOpen;
    std::size_t index = 0;  // the card asked for (NoSuchCard)

    friend bool operator==(const PitchError&, const PitchError&) = default;
};

// 20 + 2 * rating / 10 with the rules in use: 20 at rating 0, 31 at 55, 40 at 100.
std::int32_t pitch_budget(const PitchRules& rules, std::uint8_t rating);

// Twelve range draws: centre, spread, multiplier and effect spread of card 0, then card 1, then card 2.
PitchHand deal_pitch_hand(const PitchRules& rules, std::uint8_t rating, Rng& rng);

// An open game: the hand is dealt first, then the budget is set.
PitchGame deal_pitch(std::uint8_t rating, const PitchRules& rules, Rng& rng);

// Draws the cost, then the effect of card `index`; a play that leaves the game open deals a whole new
// hand (twelve more draws).
std::variant<PitchPlay, PitchError> play_pitch_card(PitchGame& game, std::size_t index, Rng& rng);

// Stops an open game with what it has gained; false (and nothing changed) when the game is closed.
bool bank_pitch(PitchGame& game);

// Plays, while the game is open, the card with the best effect per cost among those whose highest cost
// fits the remaining budget (the higher index on equal scores), and banks when none fits; so it never
// busts a game itself. Answers the final gain.
std::int32_t auto_play_pitch(PitchGame& game, Rng& rng);

// The gain a closed game yields: gained when banked or exhausted, 0 when busted; none while open.
std::optional<std::int32_t> pitch_result(const PitchGame& game);

// The stream of a pitch to a recruit in a week: the same for every coach and program that pitches him then.
Rng pitch_stream(std::int64_t seed, std::int64_t year, std::uint32_t week, std::int64_t recruit_id);

}  // namespace bt::recruiting

namespace bt {

template <>
struct EnumTexts<recruiting::PitchStatus> {
    static constexpr std::array<std::string_view, 4> kTexts{"open", "banked", "exhausted", "busted"};
};

}  // namespace bt
