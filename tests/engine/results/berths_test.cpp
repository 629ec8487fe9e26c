/*
 * Covers how many tournament berths a conference gets and whether each program has clinched one,
 * is still alive or is out. The status compares a program's worst finish with the others' best for
 * clinching, and its best with their worst for elimination.
 */
#include "engine/results/berths.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(ConferenceBerths, FollowTheRuleAndTheConferenceSize) {
    struct Case {
        ConferenceTournaments rule;
        std::size_t programs;
        std::uint32_t berths;
    };
    // The sizes sit on either side of the thresholds: the standard rule gives nothing below 4
    // programs, 4 berths from 4 to 9, and 8 from 10.
    const Case cases[] = {
        {ConferenceTournaments::Standard, 3, 0}, {ConferenceTournaments::Standard, 4, 4},
        {ConferenceTournaments::Standard, 9, 4}, {ConferenceTournaments::Standard, 10, 8},
        {ConferenceTournaments::FourTeam, 3, 0}, {ConferenceTournaments::FourTeam, 12, 4},
        {ConferenceTournaments::None, 12, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(conference_berths(c.rule, c.programs), c.berths) << c.programs;
}

TEST(BerthStatus, WorkedExampleOfSixProgramsWithThreeGamesLeft) {
    // Each entry is wins, losses and games left. The second program ends no worse than 12-9, and
    // only three others can reach that, so it has clinched one of 4 berths. The third can fall to
    // 10-11, which four others can match or pass, so it is only alive. The last reaches 5-16 at
    // best, behind all five others' worst.
    const std::vector<BerthRace> races{{16, 2, 3}, {12, 6, 3}, {10, 8, 3}, {9, 9, 3}, {7, 11, 3}, {2, 16, 3}};
    const std::vector<Berth> expected{Berth::Clinched, Berth::Clinched, Berth::Alive,
                                      Berth::Alive,    Berth::Alive,    Berth::Out};
    EXPECT_EQ(berth_status(races, 4), expected);
}

TEST(BerthStatus, BeforeAnyGameEveryoneIsAlive) {
    const std::vector<BerthRace> races(6, BerthRace{0, 0, 15});
    EXPECT_EQ(berth_status(races, 4), std::vector<Berth>(6, Berth::Alive));
}

TEST(BerthStatus, SeasonOverLeavesNoOneAlive) {
    // Nothing left to play: a program without conference games has both cases 0, like an 0-5 one.
    const std::vector<BerthRace> races{{0, 0, 0}, {5, 0, 0}, {4, 1, 0}, {3, 2, 0}, {0, 5, 0}};
    const std::vector<Berth> expected{Berth::Out, Berth::Clinched, Berth::Clinched, Berth::Clinched, Berth::Out};
    EXPECT_EQ(berth_status(races, 3), expected);
}

}  // namespace
}  // namespace bt
