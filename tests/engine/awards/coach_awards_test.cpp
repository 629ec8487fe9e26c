/*
 * Checks how coaches are ordered and how that order becomes numbered award rows, first for the
 * nation and then for each conference. The tests hand small candidate lists to the sort or to the
 * chooser, and ranks_of cuts the flat result into one group of coach and rank pairs. Ties and NaN
 * are included because the rows must not depend on input order.
 */
#include "engine/awards/coach_awards.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bt {
namespace {

using Ranked = std::vector<std::pair<std::int64_t, std::uint8_t>>;  // coach, rank

// Rows keep their order from the result, so a comparison checks the sequence as well as the ranks.
// An empty conference selects the national rows, since two empty optionals compare equal.
Ranked ranks_of(const std::vector<CoachAward>& awards, std::optional<std::int64_t> conference) {
    Ranked out;
    for (const CoachAward& a : awards) {
        if (a.conference == conference) out.emplace_back(a.coach_id, a.rank);
    }
    return out;
}

TEST(CoachOrder, MarginThenScoreThenLowerId) {
    std::vector<CoachAwardCandidate> coaches = {
        {5, 50, 1, 10.0, 80.0}, {4, 40, 1, 10.0, 70.0}, {3, 30, 1, 10.0, 70.0},
        {2, 20, 1, 12.0, 40.0}, {6, 60, 1, 0.0, 50.0},  {7, 70, 1, -0.0, 50.0},  // +0.0 above -0.0
    };
    sort_in_coach_order(coaches);
    std::vector<std::int64_t> ids;
    for (const CoachAwardCandidate& c : coaches) ids.push_back(c.coach_id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 5, 3, 4, 6, 7}));
}

TEST(CoachAwards, FiveNationallyThreePerConference) {
    const std::vector<CoachAwardCandidate> coaches = {
        {1, 10, 8, 5.0, 50.0}, {2, 20, 3, 9.0, 50.0},  {3, 30, 8, 7.0, 50.0}, {4, 40, 8, 1.0, 50.0},
        {5, 50, 8, 3.0, 50.0}, {6, 60, 3, -2.0, 20.0}, {7, 70, 8, 2.0, 50.0}};
    // By margin the order is 2, 3, 1, 5, 7, 4, 6. The nation stops after five, yet coach 6 still
    // ranks second in conference 3, so the rows number 5 + 2 + 3 = 10.
    const std::vector<CoachAward> awards = choose_coach_awards(coaches);
    EXPECT_EQ(ranks_of(awards, std::nullopt), (Ranked{{2, 1}, {3, 2}, {1, 3}, {5, 4}, {7, 5}}));
    EXPECT_EQ(ranks_of(awards, 3), (Ranked{{2, 1}, {6, 2}}));  // two candidates: two ranks
    EXPECT_EQ(ranks_of(awards, 8), (Ranked{{3, 1}, {1, 2}, {5, 3}}));
    ASSERT_EQ(awards.size(), 10U);
    EXPECT_EQ(awards[0], (CoachAward{std::nullopt, 1, 2, 20}));
    EXPECT_EQ(awards[5].conference, 3);  // conferences ascending after the nation
    EXPECT_EQ(awards[7].conference, 8);

    const std::vector<CoachAward> small =
        choose_coach_awards(std::vector<CoachAwardCandidate>(coaches.begin(), coaches.begin() + 3));
    EXPECT_EQ(ranks_of(small, std::nullopt), (Ranked{{2, 1}, {3, 2}, {1, 3}}));
    EXPECT_TRUE(choose_coach_awards({}).empty());
}

TEST(CoachAwards, TheSameCandidatesInAnyOrderGiveTheSameRows) {
    std::vector<CoachAwardCandidate> coaches = {
        {9, 90, 1, 4.0, 50.0}, {3, 30, 1, 4.0, 50.0}, {6, 60, 2, NAN, 50.0}, {1, 10, 2, 4.0, 55.0}};
    const std::vector<CoachAward> once = choose_coach_awards(coaches);
    // Coaches 3 and 9 tie on margin and score, so only the id can keep them in place after the
    // reversal.
    std::reverse(coaches.begin(), coaches.end());
    EXPECT_EQ(choose_coach_awards(coaches), once);
    EXPECT_EQ(ranks_of(once, std::nullopt),
              (Ranked{{6, 1}, {1, 2}, {3, 3}, {9, 4}}));  // a positive NaN is above every number
}

}  // namespace
}  // namespace bt
