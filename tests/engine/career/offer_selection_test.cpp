/*
 * Exercises the choice of job offers from a coach's past scores down to the list shown to the
 * user. coach_reputation condenses scores into one number, pick_job_offers filters and orders
 * vacancies by it, and plan_user_offers adds whether a firing still stands. Expected ids are
 * compared as whole vectors, so order matters as much as membership.
 */
#include "engine/career/offer_selection.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bt {
namespace {

using Ids = std::vector<std::int64_t>;

// Scores come newest first and weigh 5, 4, 3, 2, 1. The divisor is the sum of the weights in use,
// so {80, 60} gives (400 + 240) / 9, and an empty list must give 0 instead of dividing by zero.
TEST(CoachReputation, RecencyWeightedOverTheFiveNewestScores) {
    const struct {
        std::vector<double> scores;
        double reputation;
    } cases[] = {
        {{}, 0.0},
        {{63.5}, 63.5},
        {{80, 60}, 640.0 / 9.0},  // 71.11
        {{90, 30, 60}, (450.0 + 120.0 + 180.0) / 12.0},
        {{90, 30, 60, 15, 99}, (450.0 + 120.0 + 180.0 + 30.0 + 99.0) / 15.0},
        {{90, 30, 60, 15, 99, 15, 15}, (450.0 + 120.0 + 180.0 + 30.0 + 99.0) / 15.0},  // only five count
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(coach_reputation(c.scores), c.reputation) << c.scores.size();
    EXPECT_NEAR(coach_reputation(std::vector<double>{80, 60}), 71.11, 0.005);
}

// A vacancy qualifies when its prestige lies from current + 5 to reputation + 5, both ends
// included. With current 40 and reputation 60 that is 45..65: 66 and 44 drop out, and 45 qualifies
// but loses to the three stronger ones.
TEST(PickJobOffers, NormalModeOffersOnlyARealStepUp) {
    const std::vector<OfferCandidate> four{{7, 62}, {9, 55}, {4, 55}, {2, 40}};
    const struct {
        std::int64_t current;
        double reputation;
        std::vector<OfferCandidate> candidates;
        Ids offers;
    } cases[] = {
        {50, 58, four, {7, 4, 9}},          // window 55..63, equal prestige by lower id
        {50, 48, four, {}},                 // 53 lies below 55
        {50, 56, four, {4, 9}},             // 62 is past 56 + 5
        {50, 50, {{1, 55}, {2, 56}}, {1}},  // exactly current + 5 and exactly reputation + 5
        {40, 60, {{1, 66}, {2, 65}, {3, 64}, {4, 63}, {5, 45}, {6, 44}}, {2, 3, 4}},  // at most three
        {0, 0, {{1, 5}, {2, 4}}, {1}},                                                // no evaluation yet: reputation 0
        {30, 0, {{1, 35}}, {}},
        {50, 90, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pick_job_offers(c.current, false, c.candidates, c.reputation), c.offers)
            << c.current << " " << c.reputation;
    }
}

// Fired mode has no lower bound, so 12 is offered beside 40. When every vacancy is above the
// reputation, the three weakest are offered in the reverse of the usual order, which also reverses
// the id tie-break.
TEST(PickJobOffers, FiredModeFallsBackToTheWeakestVacancies) {
    const struct {
        double reputation;
        std::vector<OfferCandidate> candidates;
        Ids offers;
    } cases[] = {
        {41, {{1, 62}, {2, 55}, {3, 40}, {4, 12}}, {3, 4}},
        {10, {{1, 62}, {2, 55}, {3, 40}, {4, 30}}, {4, 3, 2}},
        {10, {{5, 30}, {8, 30}}, {8, 5}},  // equal prestige: the higher id first in the fallback
        {20, {{5, 30}, {8, 40}}, {5, 8}},  // both above: the weaker first
        {99, {{1, 10}, {2, 20}, {3, 30}, {4, 40}}, {4, 3, 2}},
        {40, {{1, 40}}, {1}},  // at the reputation is kept
        {50, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pick_job_offers(70, true, c.candidates, c.reputation), c.offers) << c.reputation;
    }
}

TEST(PickJobOffers, LeavesTheCallersListAndSurvivesExtremes) {
    const std::vector<OfferCandidate> candidates{{2, 40}, {1, 60}};
    pick_job_offers(10, false, candidates, 80);
    EXPECT_EQ(candidates, (std::vector<OfferCandidate>{{2, 40}, {1, 60}}));
    // Adding 5 to this current value must not wrap to a negative bound, which would admit both
    // candidates. No prestige compares as at or below NaN, so the fired call ends in the fallback,
    // 40 before 60.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(pick_job_offers(kMax, false, candidates, 1e300), Ids{});
    EXPECT_EQ(pick_job_offers(0, true, candidates, std::numeric_limits<double>::quiet_NaN()), (Ids{2, 1}));
}

// The flag rises only when a firing meets an empty vacancy list. A coach who was not fired can get
// no offers with the flag still down: 50 and 40 give the empty window 55..45.
TEST(PlanUserOffers, AFiringWithNothingVacantIsWithdrawn) {
    const std::vector<OfferCandidate> vacancies{{3, 70}, {6, 35}};
    EXPECT_EQ(plan_user_offers(true, 50, vacancies, 40), (UserOffers{false, {6}}));
    EXPECT_EQ(plan_user_offers(true, 50, {}, 40), (UserOffers{true, {}}));
    EXPECT_EQ(plan_user_offers(false, 50, vacancies, 70), (UserOffers{false, {3}}));
    EXPECT_EQ(plan_user_offers(false, 50, vacancies, 40), (UserOffers{false, {}}));
}

}  // namespace
}  // namespace bt
