/*
 * Checks the pitch card game from deal to result, and the weekly pitch allowance. A deal sets a
 * budget and a hand of three cards; a play draws a cost and an effect, takes the cost from what
 * remains and adds the effect to what is gained. The game stays open with a new hand until it is
 * banked, exhausted or busted, and automatic play repeats this by a fixed rule. Most tests copy
 * the stream first and redo the draws by hand, because results depend on the exact order of draws.
 */
#include "engine/recruiting/pitch/pitch_game.hpp"

#include <gtest/gtest.h>

#include "engine/recruiting/pitch/allowance.hpp"
#include "engine/rng/purpose_tags.hpp"

namespace bt::recruiting {
namespace {

// A game in mid-play with a hand chosen by hand.
PitchGame game_with(PitchHand hand, std::int32_t remaining, std::int32_t gained = 0) {
    // A real deal fills in the rules, the rating of 50 and the budget; only the fields a test
    // needs are then replaced. The budget keeps its dealt value of 30, whatever remaining is set
    // to.
    Rng rng = derive_stream(1, 2);
    PitchGame game = deal_pitch(50, kPitchRules, rng);
    game.hand = hand;
    game.remaining = remaining;
    game.gained = gained;
    return game;
}

// The budget is 20 plus a fifth of the rating, with the fraction dropped: rating 99 gives 20 + 19
// = 39.
TEST(PitchGame, BudgetByRating) {
    const std::pair<std::uint8_t, std::int32_t> cases[] = {{0, 20}, {9, 21}, {50, 30}, {55, 31}, {99, 39}, {100, 40}};
    for (const auto& [rating, budget] : cases) {
        EXPECT_EQ(pitch_budget(kPitchRules, rating), budget) << int{rating};
        Rng rng = derive_stream(3, 4);
        const PitchGame game = deal_pitch(rating, kPitchRules, rng);
        EXPECT_EQ(game.budget, budget);
        EXPECT_EQ(game.remaining, budget);
        EXPECT_EQ(game.gained, 0);
        EXPECT_EQ(game.status, PitchStatus::Open);
        EXPECT_TRUE(game.plays.empty());
        EXPECT_EQ(game.rules, kPitchRules);
    }
}

TEST(PitchGame, DealingTakesTwelveRangeDrawsInOrder) {
    for (const std::uint8_t rating : {std::uint8_t{0}, std::uint8_t{50}, std::uint8_t{100}}) {
        // The efficiency percentages fit 70 + 0.8 * rating; only the three ratings tested here are
        // spelled out.
        const std::int32_t efficiency = rating == 0 ? 70 : rating == 50 ? 110 : 150;
        Rng rng = derive_stream(11, rating);
        Rng by_hand = rng;
        const PitchHand hand = deal_pitch_hand(kPitchRules, rating, rng);
        // Four draws per card, in the order cost centre, cost spread, multiplier, effect spread.
        // Drawing all the centres first would give other hands from the same stream.
        for (const PitchCard& card : hand) {
            const std::int32_t c = rng_gen_range(by_hand, 6, 14);
            const std::int32_t s = rng_gen_range(by_hand, 0, 5);
            const std::int32_t m = rng_gen_range(by_hand, 60, 150);
            const std::int32_t e = rng_gen_range(by_hand, 0, 60);
            // The product is formed before the one division, so only the final fraction is lost.
            // Dividing step by step would drop more and change some cards.
            const std::int32_t v = c * efficiency * m / 10000;
            EXPECT_EQ(card, (PitchCard{std::max(1, c - s), c + s, std::max(0, v - v * e / 100), v + v * e / 100}));
        }
        EXPECT_EQ(rng.state, by_hand.state);

        Rng again = derive_stream(11, rating);
        const PitchGame game = deal_pitch(rating, kPitchRules, again);
        EXPECT_EQ(game.hand, hand);
        // A full deal uses no draws beyond those of its hand, so the budget does not depend on the
        // stream.
        EXPECT_EQ(again.state, rng.state);
    }
}

TEST(PitchGame, TheExampleCard) {
    // A stream whose first four draws are centre 10, spread 2, multiplier 100, effect spread 50.
    for (std::uint64_t seed = 0; seed < 50'000'000; ++seed) {
        // About one stream in 300,000 fits (9 * 6 * 91 * 61 combinations), so the search normally
        // ends far below the limit. The || operators run left to right, which keeps the draws in
        // dealing order.
        Rng probe = derive_stream(seed, 0);
        if (rng_gen_range(probe, 6, 14) != 10 || rng_gen_range(probe, 0, 5) != 2 ||
            rng_gen_range(probe, 60, 150) != 100 || rng_gen_range(probe, 0, 60) != 50) {
            continue;
        }
        // The probe has already used up the four draws, so the deal needs a fresh stream from the
        // same seed.
        Rng rng = derive_stream(seed, 0);
        // The cost is 10 - 2 to 10 + 2. The effect centre is 10 * 110 * 100 / 10000 = 11, and half
        // of it, cut to 5, gives 6 to 16.
        EXPECT_EQ(deal_pitch_hand(kPitchRules, 50, rng)[0], (PitchCard{8, 12, 6, 16}));
        return;
    }
    ADD_FAILURE() << "no stream starts with the example card";
}

TEST(PitchGame, EffectCentresByRating) {
    // Every card's effect centre over many hands lies in 2-14 at rating 0 and 5-31 at rating 100.
    for (const auto& [rating, lo, hi] : {std::tuple{0, 2, 14}, std::tuple{100, 5, 31}}) {
        Rng rng = derive_stream(5, 6);
        for (int i = 0; i < 2000; ++i) {
            for (const PitchCard& card : deal_pitch_hand(kPitchRules, static_cast<std::uint8_t>(rating), rng)) {
                const std::int32_t centre = (card.effect_min + card.effect_max) / 2;
                EXPECT_GE(centre, lo - 1);
                EXPECT_LE(centre, hi);
                EXPECT_GE(card.cost_min, 1);
                EXPECT_LE(card.cost_min, card.cost_max);
                EXPECT_LE(card.effect_min, card.effect_max);
            }
        }
    }
}

TEST(PitchGame, AnOpenPlayDrawsCostEffectAndANewHand) {
    PitchGame game = game_with({PitchCard{2, 2, 5, 9}, PitchCard{1, 3, 0, 0}, PitchCard{1, 3, 0, 0}}, 20, 4);
    Rng rng = derive_stream(8, 9);
    Rng by_hand = rng;
    const auto played = play_pitch_card(game, 0, rng);
    ASSERT_TRUE(std::holds_alternative<PitchPlay>(played));
    const PitchPlay play = std::get<PitchPlay>(played);
    // The cost is drawn before the effect, and the new hand comes last. Even a range with a single
    // value is asked of the stream, which keeps both copies in step.
    EXPECT_EQ(play.cost, rng_gen_range(by_hand, 2, 2));
    EXPECT_EQ(play.effect, rng_gen_range(by_hand, 5, 9));
    EXPECT_EQ(play.card, (PitchCard{2, 2, 5, 9}));
    // The whole hand is replaced after an open play, not just the card that was used.
    EXPECT_EQ(game.hand, deal_pitch_hand(kPitchRules, 50, by_hand));
    EXPECT_EQ(rng.state, by_hand.state);
    EXPECT_EQ(game.remaining, 18);
    EXPECT_EQ(game.gained, 4 + play.effect);
    EXPECT_EQ(game.status, PitchStatus::Open);
    EXPECT_EQ(game.plays, std::vector<PitchPlay>{play});
    // An open game has no result yet, which is different from a result of 0.
    EXPECT_EQ(pitch_result(game), std::nullopt);
}

// Spending exactly what remains still counts: 7 + 3 = 10. One more than that leaves -1 and makes
// the result 0, although gained reads 7 + 4 = 11.
TEST(PitchGame, ClosingPlaysDrawOnlyCostAndEffect) {
    struct Case {
        const char* what;
        PitchCard card;
        std::int32_t remaining;
        PitchStatus status;
        std::int32_t remaining_after;
        std::int32_t result;
    };
    const Case cases[] = {
        {"exactly the budget exhausts it", {5, 5, 3, 3}, 5, PitchStatus::Exhausted, 0, 10},
        {"one over busts it", {6, 6, 4, 4}, 5, PitchStatus::Busted, -1, 0},
    };
    for (const Case& c : cases) {
        PitchGame game = game_with({c.card, c.card, c.card}, c.remaining, 7);
        const PitchHand hand = game.hand;
        Rng rng = derive_stream(8, 9);
        Rng by_hand = rng;
        ASSERT_TRUE(std::holds_alternative<PitchPlay>(play_pitch_card(game, 2, rng))) << c.what;
        rng_gen_range(by_hand, c.card.cost_min, c.card.cost_max);
        rng_gen_range(by_hand, c.card.effect_min, c.card.effect_max);
        // A closing play deals no new hand, so the stream stands right after the effect draw and
        // the old hand stays in place.
        EXPECT_EQ(rng.state, by_hand.state) << c.what;
        EXPECT_EQ(game.status, c.status) << c.what;
        EXPECT_EQ(game.remaining, c.remaining_after) << c.what;
        EXPECT_EQ(game.gained, 7 + c.card.effect_min) << c.what;  // a bust keeps its effect in gained
        EXPECT_EQ(game.hand, hand) << c.what;
        EXPECT_EQ(pitch_result(game), c.result) << c.what;
    }
}

TEST(PitchGame, RefusedPlaysTouchNeitherGameNorStream) {
    Rng rng = derive_stream(21, 22);
    PitchGame open = deal_pitch(40, kPitchRules, rng);
    const PitchGame before = open;
    const Rng stream = rng;
    // A hand has indexes 0 to 2, so 3 is the first one refused. The error carries the index that
    // was asked for.
    EXPECT_EQ(std::get<PitchError>(play_pitch_card(open, 3, rng)), (PitchError{PitchError::Kind::NoSuchCard, 3}));
    EXPECT_EQ(open, before);
    EXPECT_EQ(rng.state, stream.state);

    ASSERT_TRUE(bank_pitch(open));
    const PitchGame banked = open;
    EXPECT_EQ(std::get<PitchError>(play_pitch_card(open, 0, rng)).kind, PitchError::Kind::NotOpen);
    // The closed game is reported before the bad index, so card 7 gives NotOpen here and not
    // NoSuchCard.
    EXPECT_EQ(std::get<PitchError>(play_pitch_card(open, 7, rng)).kind, PitchError::Kind::NotOpen);
    EXPECT_FALSE(bank_pitch(open));
    EXPECT_EQ(open, banked);
    EXPECT_EQ(rng.state, stream.state);
    // Banking before any play is allowed and gives 0.
    EXPECT_EQ(pitch_result(open), 0);
}

// Only cards whose highest cost fits what remains are considered. Among them the best score wins,
// (lowest + highest effect) * 100 / (lowest + highest cost), so just_fits scores 14 * 100 / 14 =
// 100 and beats 50.
TEST(PitchGame, AutoPlayPicksTheBestFittingCard) {
    struct Case {
        const char* what;
        PitchHand hand;
        std::int32_t remaining;
        std::optional<PitchCard> played;  // none: banked at once
    };
    const PitchCard dear{9, 11, 40, 40};     // score 400 but too dear
    const PitchCard fifty_a{1, 3, 1, 1};     // (1 + 1) * 100 / 4 = 50
    const PitchCard fifty_b{2, 2, 0, 2};     // 2 * 100 / 4 = 50
    const PitchCard just_fits{4, 10, 5, 9};  // highest cost equals remaining
    const Case cases[] = {
        {"equal scores: the higher index", {fifty_a, dear, fifty_b}, 10, fifty_b},
        {"the highest cost may equal remaining", {fifty_a, just_fits, dear}, 10, just_fits},
        {"nothing fits: banked without a draw", {dear, dear, dear}, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        PitchGame game = game_with(c.hand, c.remaining, 3);
        Rng rng = derive_stream(30, 31);
        const Rng stream = rng;
        const std::int32_t gain = auto_play_pitch(game, rng);
        EXPECT_NE(game.status, PitchStatus::Open) << c.what;
        EXPECT_NE(game.status, PitchStatus::Busted) << c.what;
        EXPECT_EQ(gain, game.gained) << c.what;
        if (c.played) {
            ASSERT_FALSE(game.plays.empty()) << c.what;
            // Only the first play is checked, because the hands after it are dealt from the
            // stream.
            EXPECT_EQ(game.plays.front().card, *c.played) << c.what;
        } else {
            EXPECT_TRUE(game.plays.empty()) << c.what;
            EXPECT_EQ(game.status, PitchStatus::Banked) << c.what;
            EXPECT_EQ(gain, 3) << c.what;
            // Banking uses no draws, so an unplayable hand leaves the stream where it was.
            EXPECT_EQ(rng.state, stream.state) << c.what;
        }
    }
}

// A card is played only if its highest cost fits, so whatever cost is drawn, what remains cannot
// fall below 0.
TEST(PitchGame, AutoPlayNeverBusts) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        for (const std::uint8_t rating : {std::uint8_t{0}, std::uint8_t{37}, std::uint8_t{100}}) {
            Rng rng = derive_stream(seed, rating);
            PitchGame game = deal_pitch(rating, kPitchRules, rng);
            const std::int32_t gain = auto_play_pitch(game, rng);
            ASSERT_TRUE(game.status == PitchStatus::Banked || game.status == PitchStatus::Exhausted);
            EXPECT_GE(game.remaining, 0);
            EXPECT_EQ(gain, game.gained);
            // A closed game answers its gain again without a draw.
            const Rng after = rng;
            EXPECT_EQ(auto_play_pitch(game, rng), gain);
            EXPECT_EQ(rng.state, after.state);
        }
    }
}

TEST(PitchGame, StatusTexts) {
    EXPECT_EQ(to_text(PitchStatus::Open), "open");
    EXPECT_EQ(to_text(PitchStatus::Banked), "banked");
    EXPECT_EQ(to_text(PitchStatus::Exhausted), "exhausted");
    EXPECT_EQ(to_text(PitchStatus::Busted), "busted");
}

// The year, week and recruit are changed one at a time to show that each of them matters. Equal
// keys give an equal stream, so a session's draws can be repeated.
TEST(PitchStream, KeyedByYearWeekAndRecruit) {
    EXPECT_EQ(pitch_stream(5, 2030, 2, 77).state, derive_stream(5, tags::kPitchSession, 2030, 2, 77).state);
    EXPECT_NE(pitch_stream(5, 2030, 2, 77).state, pitch_stream(5, 2030, 3, 77).state);
    EXPECT_NE(pitch_stream(5, 2030, 2, 77).state, pitch_stream(5, 2031, 2, 77).state);
    EXPECT_NE(pitch_stream(5, 2030, 2, 77).state, pitch_stream(5, 2030, 2, 78).state);
}

// The base is 2 plus one per full 25 rating points, with the rating held to 0 to 100: 74 gives 4
// and 75 gives 5. The exact role "head" adds one per full 100,000 of the third value, from 0 up to
// 10, so 250,000 at rating 24 gives 2 + 2 = 4. "Head" with a capital adds nothing.
TEST(PitchAllowance, BaseAndHeadCoachBonus) {
    struct Case {
        std::int64_t rating;
        const char* role;
        std::int64_t recruiting;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {100, "assistant", 5'000'000, 6}, {24, "head", 250'000, 4},
        {0, "assistant", 0, 2},           {25, "assistant", 0, 3},
        {74, "assistant", 0, 4},          {75, "assistant", 0, 5},
        {130, "assistant", 0, 6},         {-5, "assistant", 0, 2},
        {50, "head", -300'000, 4},        {50, "head", 0, 4},
        {50, "head", 99'999, 4},          {50, "head", 1'000'000, 14},
        {50, "head", 80'000'000, 14},     {50, "Head", 1'000'000, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coach_pitch_allowance(c.rating, c.role, c.recruiting), c.expected)
            << c.rating << " " << c.role << " " << c.recruiting;
    }
    EXPECT_EQ(pitches_left(6, 2), 4U);
    EXPECT_EQ(pitches_left(6, 6), 0U);
    // More pitches used than allowed leaves 0; in unsigned arithmetic 3 - 9 would wrap to a huge
    // number.
    EXPECT_EQ(pitches_left(3, 9), 0U);
}

}  // namespace
}  // namespace bt::recruiting
