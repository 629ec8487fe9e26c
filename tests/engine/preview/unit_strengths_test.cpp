/*
 * Checks how ratings become four unit values (lineup, defense, rotation, bullpen) and how those
 * become one power number. Hitters and pitchers go in as lists, and batting orders, rotations and
 * bullpens point into them by index, so reordering a list changes the expected values. The first
 * tests pin the weights of team_strength with sums worked by hand. The later ones call
 * staff_strength and card_strength, which settle who starts and who relieves, and compare the
 * result with those sums or with team_strength given the same choice spelled out.
 */
#include "engine/preview/unit_strengths.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rng_streams.hpp"

namespace bt {
namespace {

using sim::Assignment;
using sim::Hitter;
using sim::Pitcher;

// Ratings contact, power, eye, speed, c_glove, if_glove, of_glove, arm.
Hitter hitter(std::array<double, 8> ratings) {
    Hitter h;
    h.ratings = ratings;
    return h;
}

// Ratings stamina, fastball, offspeed, control, iq.
Pitcher pitcher(std::array<double, 5> ratings) {
    Pitcher p;
    p.ratings = ratings;
    return p;
}

// The index does double duty: full_order sends hitter i to entry i, and nine_hitters lists hitter
// i there. DH must stay last, since the lineup test replaces hitters[8] and expects him not to
// field.
const std::vector<Position> kFieldOrder{Position::C,  Position::FirstBase, Position::SecondBase,
                                        Position::SS, Position::ThirdBase, Position::LF,
                                        Position::CF, Position::RF,        Position::DH};

std::vector<Assignment> full_order() {
    std::vector<Assignment> order;
    for (std::size_t i = 0; i < kFieldOrder.size(); ++i) order.push_back(Assignment{i, kFieldOrder[i]});
    return order;
}

// The DH's batting value is 28 + 21 + 8 + 2 = 59, so the lineup is (400 + 59) / 9 = 51. His gloves
// of 20 would pull the defense below 50 if they counted.
TEST(TeamStrength, LineupIsTheMeanBattingValue) {
    std::vector<Hitter> hitters(9, hitter({50, 50, 50, 50, 50, 50, 50, 50}));
    hitters[8] = hitter({80, 60, 40, 20, 20, 20, 20, 20});  // the DH bats like anyone else
    const auto units = team_strength(hitters, full_order(), {}, {}, {});
    const double dh = 0.35 * 80 + 0.35 * 60 + 0.20 * 40 + 0.10 * 20;
    EXPECT_DOUBLE_EQ(units.lineup, (8 * 50.0 + dh) / 9);
    EXPECT_DOUBLE_EQ(units.defense, 50.0);  // the DH's glove plays no part
}

// Catcher's glove and arm weigh 35 and 20: 2900 / 55 = 52.73. The other two gloves are 80, so
// reading the wrong one would lift the result visibly.
TEST(TeamStrength, CatcherRatedByHisGloveAndArm) {
    const std::vector<Hitter> hitters{hitter({20, 20, 20, 20, 60, 80, 80, 40})};
    const std::vector<Assignment> order{{0, Position::C}};
    EXPECT_NEAR(team_strength(hitters, order, {}, {}, {}).defense, (35 * 60 + 20 * 40) / 55.0, 1e-12);
    EXPECT_NEAR((35 * 60 + 20 * 40) / 55.0, 52.73, 0.005);
}

TEST(TeamStrength, EqualFieldersGiveTheirValue) {
    // Gloves and arm all 57: every fielder is worth 57 wherever he plays.
    const std::vector<Hitter> hitters(9, hitter({30, 30, 30, 30, 57, 57, 57, 57}));
    EXPECT_NEAR(team_strength(hitters, full_order(), {}, {}, {}).defense, 57.0, 1e-12);
}

TEST(TeamStrength, FielderRatedWhereHePlays) {
    // An infielder's glove at shortstop and an outfielder's at center, no penalty for either.
    const std::vector<Hitter> hitters{hitter({20, 20, 20, 20, 20, 70, 20, 50}),
                                      hitter({20, 20, 20, 20, 20, 20, 60, 40})};
    // With two positions filled, the weighted sum is divided by the weights present, not by those
    // of a full defense: ss = 63.33 and cf = 56.67 at weights 0.144 and 0.162 give 59.80.
    const std::vector<Assignment> order{{0, Position::SS}, {1, Position::CF}};
    const double ss = (30 * 70 + 15 * 50) / 45.0;
    const double cf = (25 * 60 + 5 * 40) / 30.0;
    const double ws = 0.90 * 0.16;
    const double wc = 0.90 * 0.18;
    EXPECT_NEAR(team_strength(hitters, order, {}, {}, {}).defense, (ws * ss + wc * cf) / (ws + wc), 1e-12);
}

// With nobody to rate, defense falls back to 50 and bullpen to 30, while lineup and rotation are
// 0. A defense with no fielder in the order takes the same 50, even though the batter's gloves are
// 80.
TEST(TeamStrength, EmptyUnits) {
    const auto units = team_strength({}, {}, {}, {}, {});
    EXPECT_EQ(units, (UnitStrengths{0.0, 50.0, 0.0, 30.0}));
    // A pitcher's spot in the order bats but does not field.
    const std::vector<Hitter> hitters{hitter({40, 40, 40, 40, 80, 80, 80, 80})};
    const std::vector<Assignment> order{{0, Position::SP}};
    EXPECT_EQ(team_strength(hitters, order, {}, {}, {}).defense, 50.0);
}

TEST(TeamStrength, RotationIsTheMeanStarterValue) {
    const std::vector<Pitcher> pitchers{pitcher({60, 50, 40, 30, 70}), pitcher({40, 40, 40, 40, 40}),
                                        pitcher({80, 80, 80, 80, 80})};
    const std::vector<std::size_t> rotation{0, 1};
    // 4900 / 100 = 49, so the rotation is (49 + 40) / 2 = 44.5. The third pitcher, at 80, is
    // outside the rotation and must not count.
    const double first = (20 * 60 + 25 * 50 + 20 * 40 + 20 * 30 + 15 * 70) / 100.0;
    EXPECT_DOUBLE_EQ(team_strength({}, {}, pitchers, rotation, {}).rotation, (first + 40.0) / 2);
}

TEST(TeamStrength, BullpenWeighsTheFirstFive) {
    std::vector<Pitcher> pitchers;
    for (double v : {70.0, 60.0, 50.0, 40.0, 30.0, 20.0}) pitchers.push_back(pitcher({v, v, v, v, v}));
    // Weights follow the order of the bullpen list, not the size of the value: the 60 comes first
    // and takes 0.28. A short bullpen is divided by the weights it used, here 0.52, giving 64.62.
    const std::vector<std::size_t> two{1, 0};
    EXPECT_NEAR(team_strength({}, {}, pitchers, {}, two).bullpen, (0.28 * 60 + 0.24 * 70) / 0.52, 1e-12);
    // The five weights add up to 1, so nothing is rescaled: the value is 54, and the sixth man's
    // 20 has no share.
    const std::vector<std::size_t> six{0, 1, 2, 3, 4, 5};
    EXPECT_NEAR(team_strength({}, {}, pitchers, {}, six).bullpen,
                0.28 * 70 + 0.24 * 60 + 0.20 * 50 + 0.16 * 40 + 0.12 * 30, 1e-12);
    // A reliever's value uses the relief weights.
    const std::vector<Pitcher> one{pitcher({80, 50, 40, 30, 20})};
    // Stamina of 80 tells the two weight sets apart: relief gives 39.5, while the starter weights
    // of the rotation test would give 45.5.
    const std::vector<std::size_t> first{0};
    EXPECT_NEAR(team_strength({}, {}, one, {}, first).bullpen, (5 * 80 + 30 * 50 + 25 * 40 + 25 * 30 + 15 * 20) / 100.0,
                1e-12);
}

TEST(TeamStrength, IndexOutsideItsListIsFatal) {
    const std::vector<std::size_t> rotation{0};
    EXPECT_EQ(test::fatal_message([&] { team_strength({}, {}, {}, rotation, {}); }), "index out of range");
}

TEST(TeamPower, WeighsTheFourUnits) {
    EXPECT_NEAR(team_power({50, 50, 50, 50}), 50.0, 1e-12);
    // The unit weights are 0.102, 0.035, 0.052 and 0.031, which add up to 0.22. Dividing by that
    // sum keeps four equal units at their own value, as in the line above.
    EXPECT_DOUBLE_EQ(team_power({60, 40, 50, 50}), (6.12 + 1.40 + 2.60 + 1.55) / 0.22);
    EXPECT_NEAR(team_power({60, 40, 50, 50}), 53.05, 0.005);
}

// Equal ratings make a pitcher worth `all` both as starter and as reliever, because each weight
// set adds up to 100. Only his listed role then affects where he is used.
Pitcher listed(Position role, double all) {
    Pitcher p = pitcher({all, all, all, all, all});
    p.listed = role;
    return p;
}

std::vector<Hitter> nine_hitters() {
    std::vector<Hitter> hitters;
    for (std::size_t i = 0; i < 9; ++i) {
        const double d = static_cast<double>(i);
        // Contact and power add up to 80 and weigh the same, so the batting value grows only
        // through eye: from 41 for the first hitter to 45.8 for the last, 0.6 a step.
        const double v = 40.0 + 3 * d;
        hitters.push_back(hitter({v, 80 - v, v, 50, 30 + 2 * d, 70 - 2 * d, 40 + d, 60 - d}));
        hitters.back().listed = kFieldOrder[i];
    }
    return hitters;
}

// Either shortage, eight hitters or no pitcher, sets all four units to 20. The ten pitchers rated
// 60 don't save their own units.
TEST(StaffStrength, ShortRostersRateTwenty) {
    const UnitStrengths twenty{20, 20, 20, 20};
    std::vector<Hitter> eight = nine_hitters();
    eight.pop_back();
    const std::vector<Pitcher> ten(10, listed(Position::SP, 60));
    EXPECT_EQ(staff_strength(eight, ten), twenty);
    EXPECT_EQ(staff_strength(nine_hitters(), {}), twenty);
}

// A lone pitcher starts even though he is listed as a reliever, which leaves the bullpen empty at
// its fallback of 30.
TEST(StaffStrength, NineHittersAndOnePitcher) {
    const auto hitters = nine_hitters();
    const std::vector<Pitcher> one{listed(Position::RP, 55)};
    const auto units = staff_strength(hitters, one);
    const std::vector<std::size_t> rotation{0};
    EXPECT_EQ(units, team_strength(hitters, sim::auto_lineup(hitters), one, rotation, {}));
    EXPECT_DOUBLE_EQ(units.rotation, 55.0);
    EXPECT_EQ(units.bullpen, 30.0);
}

TEST(StaffStrength, FourStartAndTheRestRelieve) {
    // SP order: 4 (70), 0 (60 + 3), 1 (55 + 3), 2 (50 + 3), 3 (45 + 3), 5 (40); the rotation is the first
    // four, and the RP order of the others: 3 (45), 5 (40 + 3).
    const std::vector<Pitcher> pitchers{listed(Position::SP, 60), listed(Position::SP, 55), listed(Position::SP, 50),
                                        listed(Position::SP, 45), listed(Position::RP, 70), listed(Position::RP, 40)};
    // The 3 points for a matching listed role serve the ordering alone; the units use plain
    // values: 58.75 for the rotation and 22.2 / 0.52 = 42.69 for the bullpen.
    const auto units = staff_strength(nine_hitters(), pitchers);
    EXPECT_DOUBLE_EQ(units.rotation, (70.0 + 60.0 + 55.0 + 50.0) / 4);
    EXPECT_NEAR(units.bullpen, (0.28 * 45 + 0.24 * 40) / 0.52, 1e-12);
}

TEST(CardStrength, CloserHeadsTheBullpen) {
    // RP order: 6 (65 + 3), 5 (60 + 3), 0..3 (starters), 4 (50 + 3), 7 (45 + 3), 8 (40 + 3), 9 (30 + 3).
    std::vector<Pitcher> pitchers;
    for (double v : {75.0, 74.0, 73.0, 72.0}) pitchers.push_back(listed(Position::SP, v));
    for (double v : {50.0, 60.0, 65.0, 45.0, 40.0, 30.0}) pitchers.push_back(listed(Position::RP, v));
    const auto hitters = nine_hitters();
    const auto order = sim::auto_lineup(hitters);

    // The card names the rotation and the closer by pitcher index. Closer 9 takes the 0.28 weight
    // despite being the weakest arm, and the four starters stay out of the bullpen although they
    // outrate the relievers.
    sim::PitchingCard card{{3, 2, 1, 0}, 9, std::nullopt};
    const auto units = card_strength(hitters, pitchers, order, card);
    const std::vector<std::size_t> rotation{3, 2, 1, 0};
    const std::vector<std::size_t> bullpen{9, 6, 5, 4, 7, 8};
    EXPECT_EQ(units, team_strength(hitters, order, pitchers, rotation, bullpen));
    EXPECT_NEAR(units.bullpen, 0.28 * 30 + 0.24 * 65 + 0.20 * 60 + 0.16 * 50 + 0.12 * 45, 1e-12);

    card.setup = 8;  // the setup man comes second
    const std::vector<std::size_t> with_setup{9, 8, 6, 5, 4, 7};
    EXPECT_EQ(card_strength(hitters, pitchers, order, card),
              team_strength(hitters, order, pitchers, rotation, with_setup));
}

}  // namespace
}  // namespace bt
