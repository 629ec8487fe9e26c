/*
 * Pins the numbers that turn a batter, a pitcher, the home flag and the pitcher's fatigue into
 * plate-appearance rates. The first tests start from average players, where the rating terms drop
 * out, and then vary an input, so an expected value is a base rate times an exponential of the
 * rating change and a handedness factor. Fatigue is then checked by itself from pitch count, limit
 * and readiness. The last test runs a sequence of matchups through one shared memo, so the order
 * of its rows matters.
 */
#include "engine/sim/game/rates.hpp"

#include <cmath>
#include <gtest/gtest.h>

#include "tests/engine/sim/game/fixture.hpp"

namespace bt::sim {
namespace {

TEST(PlateAppearanceRates, AverageMatchupGivesTheBaseRatesWithThePlatoonFactors) {
    Hitter batter = test::average_hitter(1, Position::C);
    const Pitcher pitcher = test::average_pitcher(2, Position::SP);  // throws R

    struct Case {
        Hand bats;
        double k, bb, hr, babip;
    };
    const Case cases[] = {
        {Hand::Right, 1.1, 0.92, 0.85, 0.96},    // same hand
        {Hand::Left, 0.95, 1.03, 1.07, 1.02},    // opposite hand
        {Hand::Switch, 0.95, 1.03, 1.07, 1.02},  // a switch hitter is never same-handed
    };
    for (const Case& c : cases) {
        batter.bats = c.bats;
        const PaRates r = plate_appearance_rates(batter, pitcher, false, 0.0);
        // The platoon factor multiplies the base rate: against this right-hander a right-handed
        // batter strikes out at 0.213 * 1.1 = 0.2343, a left-handed one at 0.213 * 0.95 = 0.20235.
        EXPECT_DOUBLE_EQ(r.k, 0.213 * c.k);
        EXPECT_DOUBLE_EQ(r.bb, 0.107 * c.bb);
        EXPECT_DOUBLE_EQ(r.hbp, 0.024);
        EXPECT_DOUBLE_EQ(r.hr, 0.022 * c.hr);
        EXPECT_DOUBLE_EQ(r.babip, 0.338 * c.babip);
        EXPECT_DOUBLE_EQ(r.double_share, 0.185);
        EXPECT_DOUBLE_EQ(r.triple_share, 0.03);
        EXPECT_DOUBLE_EQ(r.ground_weight, 1.0);
        EXPECT_DOUBLE_EQ(r.air_weight, 1.0);
    }
}

TEST(PlateAppearanceRates, HomeBatterGainsTwoPointsOfContactAndPower) {
    Hitter batter = test::average_hitter(1, Position::C);
    // Batting left against a right-hander fixes the platoon factors, which appear as the last
    // number in the products below.
    batter.bats = Hand::Left;
    const Pitcher pitcher = test::average_pitcher(2, Position::SP);
    const PaRates away = plate_appearance_rates(batter, pitcher, false, 0.0);
    const PaRates home = plate_appearance_rates(batter, pitcher, true, 0.0);
    // Two rating points are 0.2 of a ten-point step, so strikeouts fall by exp(-0.04), about 4%,
    // and home runs rise by exp(0.08), about 8%.
    EXPECT_DOUBLE_EQ(home.k, 0.213 * std::exp(-0.2 * 0.2) * 0.95);
    EXPECT_DOUBLE_EQ(home.hr, 0.022 * std::exp(0.4 * 0.2) * 1.07);
    EXPECT_DOUBLE_EQ(home.babip, 0.338 * std::exp(0.07 * 0.2) * 1.02);
    EXPECT_DOUBLE_EQ(home.ground_weight, std::exp(-0.12 * 0.2));
    EXPECT_EQ(home.bb, away.bb);  // eye and speed take no bonus
    EXPECT_EQ(home.triple_share, away.triple_share);
}

TEST(PlateAppearanceRates, FatigueLowersStuffAndControlButNotIq) {
    Hitter batter = test::average_hitter(1, Position::C);
    batter.bats = Hand::Left;
    const Pitcher pitcher = test::average_pitcher(2, Position::SP);
    const PaRates r = plate_appearance_rates(batter, pitcher, false, 10.0);  // fb', os', ctl' all -1
    // Ten points of fatigue make one whole step, so each coefficient shows unscaled: strikeouts
    // shrink by exp(-0.22), about 0.80, and walks grow by exp(0.25), about 1.28.
    EXPECT_DOUBLE_EQ(r.k, 0.213 * std::exp(0.22 * -1.0) * 0.95);
    EXPECT_DOUBLE_EQ(r.bb, 0.107 * std::exp(0.25) * 1.03);
    EXPECT_DOUBLE_EQ(r.hbp, 0.024 * std::exp(0.2));
    EXPECT_DOUBLE_EQ(r.hr, 0.022 * std::exp(0.15) * 1.07);
    EXPECT_DOUBLE_EQ(r.babip, 0.338 * std::exp(0.06) * 1.02);
}

TEST(PitcherFatigue, GrowsNearTheLimitAndWithoutRestUpToTwentyFive) {
    const Pitcher rested = test::average_pitcher(1, Position::SP);
    Pitcher tired = rested;
    // Forty points of readiness missing at 0.15 each are 6 points of fatigue before the first
    // pitch.
    tired.readiness.percent = 60;
    struct Case {
        const Pitcher* pitcher;
        std::uint32_t pitches, limit;
        double fatigue;
    };
    // Wear starts twenty pitches before the limit at half a point a pitch: 90 of 95 is 15 pitches
    // past 75, hence 7.5, and 6 more for the tired pitcher gives 13.5. At 200 pitches the sum
    // would be 62.5, so the cap of 25 decides for both.
    const Case cases[] = {
        {&rested, 0, 95, 0.0},    {&rested, 75, 95, 0.0},  // twenty below the limit: still fresh
        {&rested, 90, 95, 7.5},   {&tired, 90, 95, 13.5},  // plus 0.15 per point of readiness missing
        {&tired, 0, 10, 6.0},                              // a limit under 20 counts from zero: no pitches, no wear
        {&rested, 200, 95, 25.0}, {&tired, 200, 95, 25.0},
    };
    for (const Case& c : cases) {
        GamePitchingLine line;
        line.pitcher = c.pitcher;
        line.pitches = c.pitches;
        line.limit = c.limit;
        EXPECT_DOUBLE_EQ(pitcher_fatigue(line), c.fatigue) << c.pitches << " of " << c.limit;
    }
}

// A slot's remembered rates must be what a fresh computation gives after any change of batter, pitcher,
// side or fatigue, and again when an earlier matchup comes back.
TEST(RememberedRates, AnswerWhatAFreshComputationAnswers) {
    Hitter slugger = test::average_hitter(1, Position::C);
    slugger.ratings[hitting::kPower] = 75;
    slugger.ratings[hitting::kSpeed] = 35;
    Hitter slap = test::average_hitter(2, Position::SS);
    slap.bats = Hand::Left;
    slap.ratings[hitting::kContact] = 70;
    const Pitcher starter = test::average_pitcher(3, Position::SP);
    Pitcher reliever = test::average_pitcher(4, Position::RP);
    reliever.ratings[pitching::kFastball] = 72;
    reliever.throws = Hand::Left;

    struct Ask {
        const Hitter* batter;
        const Pitcher* pitcher;
        bool home;
        double fatigue;
    };
    // Up to the last row each step changes at most one input, so a memo that ignored that input
    // would answer with the rates of the row before.
    const Ask asks[] = {
        {&slugger, &starter, false, 0.0},  {&slugger, &starter, false, 0.0},  // the same again
        {&slugger, &starter, false, 2.5},                                     // the pitcher tires
        {&slugger, &reliever, false, 2.5},                                    // a reliever, same fatigue
        {&slap, &reliever, false, 2.5},                                       // a pinch hitter
        {&slap, &reliever, true, 2.5},                                        // the other side's bonus
        {&slugger, &starter, false, 0.0},                                     // the first matchup back
    };
    RatesMemo memo;
    for (const Ask& a : asks) {
        const PaRates fresh = plate_appearance_rates(*a.batter, *a.pitcher, a.home, a.fatigue);
        const PaRates& kept = remembered_rates(memo, *a.batter, *a.pitcher, a.home, a.fatigue);
        // A rate added to PaRates must be added to this list too, or its remembered value goes
        // unchecked. The comparison is exact because a remembered rate has to be the same double,
        // not a close one.
        for (const auto field :
             {&PaRates::k, &PaRates::bb, &PaRates::hbp, &PaRates::hr, &PaRates::babip, &PaRates::double_share,
              &PaRates::triple_share, &PaRates::ground_weight, &PaRates::air_weight}) {
            EXPECT_EQ(kept.*field, fresh.*field) << "batter " << a.batter->id << " pitcher " << a.pitcher->id;
        }
    }
}

}  // namespace
}  // namespace bt::sim
