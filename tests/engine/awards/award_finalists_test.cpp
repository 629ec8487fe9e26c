/*
 * Checks the finalists of the single awards, which are read off the same ranking the awards are
 * chosen from. For the nation and for each conference in turn, the best candidates of each kind
 * get ranks counted from 1, and a scope with fewer candidates gets a shorter list. The winner is
 * thus the finalist of rank 1, which one test compares against the chosen awards directly. Ranks
 * are stored in 8 bits, which also limits the length of a list.
 */
#include "engine/awards/award_finalists.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/awards/award_selection.hpp"
#include "tests/engine/awards/award_fixtures.hpp"

namespace bt {
namespace {

using testing::freshman;
using testing::hitter;
using testing::pitcher;

using Ranked = std::vector<std::pair<std::int64_t, std::uint8_t>>;  // player, rank

// Keeps the stored order, so comparing with a list checks the order of the records as well as
// their ranks. An empty `conference` means the national list, not every conference.
Ranked finalists_of(const std::vector<AwardFinalist>& finalists, AwardKind kind,
                    std::optional<std::int64_t> conference) {
    Ranked out;
    for (const AwardFinalist& f : finalists) {
        if (f.kind == kind && f.conference == conference) out.emplace_back(f.player_id, f.rank);
    }
    return out;
}

TEST(AwardFinalists, FiveNationallyThreePerConferenceWinnerFirst) {
    // Six eligible pitchers, four in conference 1 and two in conference 2, better with the lower runs;
    // pitchers 3 and 4 are equal, so the lower id ranks first. No freshman anywhere.
    const std::vector<AwardCandidate> candidates = {
        pitcher(1, Position::SP, 4, 1, 300),  pitcher(2, Position::SP, 9, 2, 300),
        pitcher(3, Position::SP, 12, 1, 300), pitcher(4, Position::SP, 12, 1, 300),
        pitcher(5, Position::SP, 20, 2, 300), pitcher(6, Position::SP, 30, 1, 300),
        hitter(7, Position::C, 60, 2),        hitter(8, Position::CF, 30, 1, 80)};
    const std::vector<AwardFinalist> finalists = choose_award_finalists(candidates);

    // The sixth pitcher, with 30 runs, falls past the national limit of five.
    EXPECT_EQ(finalists_of(finalists, AwardKind::PitcherOfYear, std::nullopt),
              (Ranked{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    // Ranks start again within a conference: pitcher 3 is third in the nation but second here, and
    // pitcher 6, fourth here, falls past the limit of three.
    EXPECT_EQ(finalists_of(finalists, AwardKind::PitcherOfYear, 1), (Ranked{{1, 1}, {3, 2}, {4, 3}}));
    EXPECT_EQ(finalists_of(finalists, AwardKind::PitcherOfYear, 2), (Ranked{{2, 1}, {5, 2}}));
    EXPECT_EQ(finalists_of(finalists, AwardKind::PlayerOfYear, std::nullopt), (Ranked{{7, 1}}));
    EXPECT_EQ(finalists_of(finalists, AwardKind::PlayerOfYear, 1), Ranked{});  // his 80 PA are too few
    for (const AwardFinalist& f : finalists) EXPECT_NE(f.kind, AwardKind::FreshmanOfYear);

    // Stored order: the nation's kinds, then conference 1's, then conference 2's.
    ASSERT_FALSE(finalists.empty());
    EXPECT_EQ(finalists.front().conference, std::nullopt);
    EXPECT_EQ(finalists.back().conference, 2);
    EXPECT_EQ(finalists.back().program_id, 1005);  // conference 2's second pitcher

    // Rank 1 of each kind and scope is the winner the awards choose from the same ranking.
    for (const AwardRecord& award : choose_player_awards(candidates)) {
        // Team, glove and slugger awards have no finalists to compare with.
        if (!is_single_award(award.kind)) continue;
        EXPECT_EQ(finalists_of(finalists, award.kind, award.conference).at(0),
                  std::pair(award.player_id, std::uint8_t{1}));
    }
}

TEST(AwardFinalists, AFreshmanCanBeAFinalistForTwoAwards) {
    // The freshman's 70 hits beat the other's 60, so he leads both lists, and placing him in one
    // does not take him out of the other.
    const std::vector<AwardCandidate> candidates = {freshman(hitter(1, Position::SS, 70, 3)),
                                                    hitter(2, Position::SS, 60, 3)};
    const std::vector<AwardFinalist> finalists = choose_award_finalists(candidates);
    EXPECT_EQ(finalists_of(finalists, AwardKind::PlayerOfYear, std::nullopt), (Ranked{{1, 1}, {2, 2}}));
    EXPECT_EQ(finalists_of(finalists, AwardKind::FreshmanOfYear, std::nullopt), (Ranked{{1, 1}}));
    EXPECT_EQ(finalists_of(finalists, AwardKind::PlayerOfYear, 3), (Ranked{{1, 1}, {2, 2}}));
    EXPECT_EQ(finalists_of(finalists, AwardKind::FreshmanOfYear, 3), (Ranked{{1, 1}}));
}

TEST(AwardFinalists, ACountPastTheRankRangeStopsAt255) {
    std::vector<AwardCandidate> candidates;
    // All 300 have the same hits, so they rank by id, and a limit of 1000 would let all of them
    // in. A 256th rank would wrap to 0 in 8 bits, so the list stops at 255.
    for (std::int64_t id = 1; id <= 300; ++id) candidates.push_back(hitter(id, Position::C, 50));
    const AwardRanking ranking = rank_award_candidates(candidates);
    std::vector<AwardFinalist> finalists;
    pick_finalists(ranking, std::nullopt, 1000, finalists);
    ASSERT_EQ(finalists.size(), 255U);
    EXPECT_EQ(finalists.back().rank, 255);
}

}  // namespace
}  // namespace bt
