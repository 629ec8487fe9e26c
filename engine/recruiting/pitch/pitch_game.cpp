/*
 * Runs a pitch as a small state machine over a PitchGame. Dealing opens it with a hand and a
 * budget; each play draws cost and effect, then either closes the game or replaces the hand.
 * Dealing and playing share the caller's stream, so the order of draws decides the outcome and
 * must not change. The automatic player goes through the same play function as a manual one.
 */
#include "engine/recruiting/pitch/pitch_game.hpp"

#include <algorithm>

#include "engine/rng/purpose_tags.hpp"

namespace bt::recruiting {
namespace {

constexpr std::int32_t kRatingScale = 100;

}  // namespace

std::int32_t pitch_budget(const PitchRules& rules, std::uint8_t rating) {
    // Multiplies before dividing, so single rating points count: 55 gives 20 + 110 / 10 = 31.
    return rules.budget_base + rules.budget_per_ten * rating / 10;
}

PitchHand deal_pitch_hand(const PitchRules& rules, std::uint8_t rating, Rng& rng) {
    const std::int32_t efficiency =
        rules.efficiency_min + rating * (rules.efficiency_max - rules.efficiency_min) / kRatingScale;
    PitchHand hand;
    for (PitchCard& card : hand) {
        const std::int32_t centre = rng_gen_range(rng, rules.cost_mid_min, rules.cost_mid_max);
        const std::int32_t spread = rng_gen_range(rng, rules.cost_spread_min, rules.cost_spread_max);
        const std::int32_t multiplier = rng_gen_range(rng, rules.multiplier_min, rules.multiplier_max);
        const std::int32_t effect_spread = rng_gen_range(rng, rules.effect_spread_min, rules.effect_spread_max);
        // Efficiency and multiplier are both percentages, hence the 10000. With the rules in use,
        // rating 55 has efficiency 114; centre 10 and multiplier 100 then give 11, and an effect
        // spread of 30 makes the range 8 to 14.
        const std::int32_t effect = centre * efficiency * multiplier / 10000;
        const std::int32_t half_width = effect * effect_spread / 100;
        // The floor of 1 makes every play use up budget, so a game cannot go on forever.
        card = PitchCard{std::max(1, centre - spread), centre + spread, std::max(0, effect - half_width),
                         effect + half_width};
    }
    return hand;
}

PitchGame deal_pitch(std::uint8_t rating, const PitchRules& rules, Rng& rng) {
    PitchGame game;
    game.hand = deal_pitch_hand(rules, rating, rng);
    game.rules = rules;
    game.rating = rating;
    game.budget = pitch_budget(rules, rating);
    game.remaining = game.budget;
    return game;
}

std::variant<PitchPlay, PitchError> play_pitch_card(PitchGame& game, std::size_t index, Rng& rng) {
    if (game.status != PitchStatus::Open) return PitchError{PitchError::Kind::NotOpen, index};
    if (index >= kHandSize) return PitchError{PitchError::Kind::NoSuchCard, index};
    // Copied, because the hand may be replaced before the play is returned.
    const PitchCard card = game.hand[index];
    const std::int32_t cost = rng_gen_range(rng, card.cost_min, card.cost_max);
    const std::int32_t effect = rng_gen_range(rng, card.effect_min, card.effect_max);
    const PitchPlay play{card, cost, effect};
    game.plays.push_back(play);
    game.gained += effect;
    game.remaining -= cost;
    if (game.remaining < 0) {
        game.status = PitchStatus::Busted;
    } else if (game.remaining == 0) {
        game.status = PitchStatus::Exhausted;
    } else {
        // Dealt only while the game stays open: a closing play takes just its two draws and leaves
        // the old hand in place.
        game.hand = deal_pitch_hand(game.rules, game.rating, rng);
    }
    return play;
}

bool bank_pitch(PitchGame& game) {
    if (game.status != PitchStatus::Open) return false;
    game.status = PitchStatus::Banked;
    return true;
}

std::int32_t auto_play_pitch(PitchGame& game, Rng& rng) {
    while (game.status == PitchStatus::Open) {
        std::optional<std::size_t> best;
        std::int32_t best_score = 0;
        for (std::size_t i = 0; i < kHandSize; ++i) {
            const PitchCard& card = game.hand[i];
            // Judged by the highest cost, so whatever is drawn leaves the remaining budget at 0 or
            // more.
            if (card.cost_max > game.remaining) continue;
            // The lowest cost is at least 1, so the divisor is at least 2.
            const std::int32_t score = (card.effect_min + card.effect_max) * 100 / (card.cost_min + card.cost_max);
            // Scores are whole numbers after truncation, so near-equal cards can tie; >= lets the
            // later one win.
            if (!best || score >= best_score) {
                best = i;
                best_score = score;
            }
        }
        if (!best) {
            game.status = PitchStatus::Banked;
            break;
        }
        // The result can be dropped: the game is open and the index is within the hand, so the
        // play is not refused.
        play_pitch_card(game, *best, rng);
    }
    // The loop ends only on a closed game, so a result is present here.
    return *pitch_result(game);
}

std::optional<std::int32_t> pitch_result(const PitchGame& game) {
    switch (game.status) {
    case PitchStatus::Open: return std::nullopt;
    case PitchStatus::Busted: return 0;
    default: return game.gained;
    }
}

Rng pitch_stream(std::int64_t seed, std::int64_t year, std::uint32_t week, std::int64_t recruit_id) {
    return derive_stream(static_cast<std::uint64_t>(seed), tags::kPitchSession, year, week, recruit_id);
}

}  // namespace bt::recruiting
