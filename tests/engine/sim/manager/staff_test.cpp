#include "engine/sim/manager/staff.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/sim/refusal.hpp"
#include "tests/engine/sim/manager/players.hpp"

namespace bt::sim {
namespace {

using P = Position;

using test::pitcher;

Readiness tired(std::uint8_t percent) {
    Readiness r;
    r.percent = percent;
    r.start_available = false;
    r.relief_available = percent >= 75;
    return r;
}

TEST(Staff, ScoresWeighRatingsAndFatigue) {
    Pitcher p = pitcher(1, P::SP);
    p.ratings = {60, 70, 55, 45, 65};
    EXPECT_DOUBLE_EQ(starter_score(p), (60 * 20 + 25 * 70 + 20 * 55 + 20 * 45 + 15 * 65) / 100.0 + 3);
    EXPECT_DOUBLE_EQ(bullpen_value(p), (60 * 5 + 30 * 70 + 25 * 55 + 25 * 45 + 15 * 65) / 100.0);
    EXPECT_DOUBLE_EQ(role_value(p, P::SP), (60 * 20 + 70 * 25 + 55 * 20 + 45 * 20 + 65 * 15) / 100.0 + 3);
    EXPECT_DOUBLE_EQ(role_value(p, P::RP), (60 * 5 + 70 * 30 + 55 * 25 + 45 * 25 + 65 * 15) / 100.0);

    // At 0 percent each pitch rating, iq included, loses 15 points and only 0.4 of the stamina counts.
    p.readiness.percent = 0;
    p.listed = P::RP;
    EXPECT_DOUBLE_EQ(starter_score(p), (60 * 0.4 * 20 + 25 * 55 + 20 * 40 + 20 * 30 + 15 * 50) / 100.0);
    EXPECT_DOUBLE_EQ(relief_score(p), (60 * 0.4 * 5 + 30 * 55 + 25 * 40 + 25 * 30 + 15 * 50) / 100.0);
    EXPECT_DOUBLE_EQ(bullpen_value(p), relief_score(p) + 3);
}

TEST(Staff, OrderingsAreStableBestFirst) {
    const std::vector<Pitcher> staff{pitcher(1, P::RP), pitcher(2, P::SP), pitcher(3, P::SP, 60), pitcher(4, P::SP)};
    EXPECT_EQ(sort_player_indices(staff, P::SP), (std::vector<std::size_t>{2, 1, 3, 0}));
    EXPECT_EQ(sort_player_indices(staff, P::RP), (std::vector<std::size_t>{2, 0, 1, 3}));
    EXPECT_EQ(sort_starters(staff), (std::vector<std::size_t>{2, 1, 3, 0}));

    std::vector<Pitcher> pen = staff;
    pen[2].readiness = tired(50);  // the best, but not available to relieve
    const std::vector<std::size_t> candidates{3, 2, 1, 0};
    EXPECT_EQ(sort_relievers(pen, candidates), (std::vector<std::size_t>{0, 3, 1, 2}));
}

// Eight pitchers: 0-3 the rotation, 4 a strong reliever, 5-7 weaker relievers.
struct Staff8 {
    std::vector<Pitcher> pitchers;
    Staff8() {
        for (std::int64_t i = 0; i < 4; ++i) pitchers.push_back(pitcher(i, P::SP, 60 - i));
        pitchers.push_back(pitcher(4, P::RP, 58));
        for (std::int64_t i = 5; i < 8; ++i) pitchers.push_back(pitcher(i, P::RP, 45));
    }
    PitchingCard card() const { return {{3, 2, 1, 0}, std::nullopt, std::nullopt}; }
};

TEST(Staff, TheRotationSlotFollowsTheWeekday) {
    const Staff8 staff;
    struct Case {
        std::int32_t day;
        std::size_t starter;  // card rotation 3, 2, 1, 0
    };
    const Case cases[]{{11, 3}, {12, 2}, {13, 1}, {8, 0}, {7, 0}, {9, 0}, {10, 0}, {4, 3}, {-3, 3}, {-1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(plan_pitching(staff.pitchers, staff.card(), c.day, true).starter, c.starter);
    }
    // A rotation of three: the midweek slot 3 wraps to the first.
    const PitchingCard three{{2, 1, 0}, std::nullopt, std::nullopt};
    EXPECT_EQ(plan_pitching(staff.pitchers, three, 8, true).starter, 2U);
    // Without a card the rotation is the four best by SP value.
    EXPECT_EQ(plan_pitching(staff.pitchers, std::nullopt, 11, true).starter, 0U);
    EXPECT_EQ(plan_pitching(staff.pitchers, std::nullopt, 8, true).starter, 3U);
}

TEST(Staff, AnUnavailableStarterGivesWayToTheBestAvailable) {
    Staff8 staff;
    staff.pitchers[3].readiness = tired(80);  // day 11's starter
    staff.pitchers[0].readiness = tired(80);
    staff.pitchers[1].readiness = tired(80);
    // The best available by starter score is the rotation's 2 (58 and listed SP) ahead of the reliever 4.
    EXPECT_EQ(plan_pitching(staff.pitchers, staff.card(), 11, true).starter, 2U);
    staff.pitchers[2].readiness = tired(80);
    EXPECT_EQ(plan_pitching(staff.pitchers, staff.card(), 11, true).starter, 4U);
    // In the postseason the rotation does not apply: the best available starts.
    staff.pitchers[0].readiness = Readiness{};
    EXPECT_EQ(plan_pitching(staff.pitchers, staff.card(), 11, false).starter, 0U);
}

TEST(Staff, WithNobodyAvailableTheMostRestedStarts) {
    std::vector<Pitcher> staff{pitcher(0, P::SP, 70), pitcher(1, P::SP, 40), pitcher(2, P::SP, 50),
                               pitcher(3, P::SP, 50)};
    for (Pitcher& p : staff) p.readiness = tired(60);
    staff[1].readiness = tired(70);
    EXPECT_EQ(plan_pitching(staff, std::nullopt, 11, true).starter, 1U);
    staff[1].readiness = tired(60);
    EXPECT_EQ(plan_pitching(staff, std::nullopt, 11, true).starter, 0U);  // equal percents: the higher score
    staff[0] = pitcher(0, P::SP, 50);
    staff[0].readiness = tired(60);
    staff[1] = staff[0];
    // 0, 2 and 3 are equal: a full tie goes to the one later in starter order.
    EXPECT_EQ(plan_pitching(staff, std::nullopt, 11, true).starter, 3U);
}

TEST(Staff, TheBullpenLeavesOutTheOtherStartersInTheRegularSeason) {
    const Staff8 staff;
    const PitchingPlan plan = plan_pitching(staff.pitchers, staff.card(), 11, true);
    EXPECT_EQ(plan.starter, 3U);
    EXPECT_EQ(plan.bullpen, (std::vector<std::size_t>{4, 5, 6, 7}));
    const PitchingPlan postseason = plan_pitching(staff.pitchers, staff.card(), 11, false);
    EXPECT_EQ(postseason.starter, 0U);
    EXPECT_EQ(postseason.bullpen, (std::vector<std::size_t>{4, 1, 2, 3, 5, 6, 7}));

    // Four pitchers, all in the rotation: the other three relieve.
    const std::vector<Pitcher> four(staff.pitchers.begin(), staff.pitchers.begin() + 4);
    const PitchingCard card{{0, 1, 2, 3}, std::nullopt, std::nullopt};
    EXPECT_EQ(plan_pitching(four, card, 11, true).bullpen, (std::vector<std::size_t>{1, 2, 3}));
}

TEST(Staff, TheCardsCloserAndSetupManLeadTheBullpenWhenAvailable) {
    Staff8 staff;
    PitchingCard card = staff.card();
    card.closer = 7;
    card.setup = 6;
    EXPECT_EQ(plan_pitching(staff.pitchers, card, 11, true).bullpen, (std::vector<std::size_t>{7, 6, 4, 5}));

    // A closer who pitched the last three days is not available: he stays behind every available reliever.
    staff.pitchers[7].readiness = tired(80);
    staff.pitchers[7].readiness.relief_available = false;
    EXPECT_EQ(plan_pitching(staff.pitchers, card, 11, true).bullpen, (std::vector<std::size_t>{6, 4, 5, 7}));

    // A setup man who is also the closer is moved once, as the closer.
    card = staff.card();
    card.closer = 5;
    card.setup = 5;
    EXPECT_EQ(plan_pitching(staff.pitchers, card, 11, true).bullpen, (std::vector<std::size_t>{5, 4, 6, 7}));
    // A named closer outside the bullpen (he starts today) is not moved.
    card.closer = 3;
    card.setup = std::nullopt;
    EXPECT_EQ(plan_pitching(staff.pitchers, card, 11, true).bullpen, (std::vector<std::size_t>{4, 5, 6, 7}));
}

TEST(Staff, ATeamWithoutPitchersOrRotationIsRefused) {
    auto refusal = [](std::span<const Pitcher> pitchers, const std::optional<PitchingCard>& card) {
        try {
            plan_pitching(pitchers, card, 11, true);
        } catch (const StaffRefusal& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal({}, std::nullopt), "the staff has no pitcher");
    const std::vector<Pitcher> one{pitcher(1, P::RP)};
    EXPECT_EQ(refusal(one, PitchingCard{}), "the rotation has no starter");
    const PitchingPlan plan = plan_pitching(one, std::nullopt, 11, true);
    EXPECT_EQ(plan.starter, 0U);
    EXPECT_TRUE(plan.bullpen.empty());
}

}  // namespace
}  // namespace bt::sim
