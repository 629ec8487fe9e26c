/*
 * Checks how the waves of the signing period run around one user's decisions. A run takes the
 * user's program, an optional list of recruits to sign and a finish flag, and moves the board
 * forward in place. Without a list it stops before a wave in which the user leads somebody; with
 * one it uses the list for that wave and goes on. A list that breaks a rule comes back as a
 * refusal with its text.
 */
#include "engine/recruiting/commitment/signing_run.hpp"

#include <gtest/gtest.h>

#include "engine/recruiting/commitment/replay.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::program;
using testing::recruit;

// The user's program 1 leads recruits 10 and 11; program 2 leads 12; both have room for two.
// Every recruit is a 5-star catcher, whom any program with a need signs.
class SigningRunTest : public ::testing::Test {
protected:
    SigningRunTest()
        : world_(testing::world({program(1, 2, 10), program(2, 2, 10)},
                                {recruit(10, Position::C, 5), recruit(11, Position::C, 5), recruit(12, Position::C, 5)},
                                {{90, 10}, {80, 20}, {10, 70}})),
          board_(new_commitment_board(world_)) {}

    // The user is program 1 here. No list means he has not answered yet, while an empty list is an
    // answer that signs nobody.
    std::variant<SigningRun, SigningRefusal, SigningError> run(std::optional<std::vector<std::int64_t>> list,
                                                               bool finish = false) {
        return run_signing_waves(world_, board_, {1, std::move(list), finish});
    }

    // Members are initialized in the order they are declared, and the board is built from the
    // world, so the world has to come first.
    RecruitingWorld world_;
    CommitmentBoard board_;
};

TEST_F(SigningRunTest, NoListStopsBeforeAWaveTheUserLeads) {
    const auto result = run(std::nullopt);
    ASSERT_TRUE(std::holds_alternative<SigningRun>(result));
    EXPECT_TRUE(std::get<SigningRun>(result).waves.empty());
    EXPECT_FALSE(std::get<SigningRun>(result).closes);
    // Nothing of the wave has happened: even program 2, which leads 12, has not signed him.
    EXPECT_EQ(board_.wave, 1U);
}

TEST_F(SigningRunTest, AnEmptyListPassesEveryLead) {
    const auto result = run(std::vector<std::int64_t>{});
    const SigningRun& signing = std::get<SigningRun>(result);
    ASSERT_FALSE(signing.waves.empty());
    const WaveOutcome& first = signing.waves.front();
    EXPECT_EQ(first.signings, (std::vector<Commitment>{{12, 2, 1}}));
    EXPECT_EQ(first.passed, (std::vector<PassedRecruit>{{10, 1}, {11, 1}}));
    // 10 and 11 move on to program 2, their last suitor, which signs 10 and passes 11: he is out.
    ASSERT_EQ(signing.waves.size(), 2U);
    // Program 2 has one slot left after signing 12. The two catchers are worth the same to it, so
    // the lower id gets the slot.
    EXPECT_EQ(signing.waves[1].signings, (std::vector<Commitment>{{10, 2, 2}}));
    EXPECT_EQ(signing.waves[1].out, (std::vector<std::int64_t>{11}));
    EXPECT_TRUE(signing.closes);
    EXPECT_EQ(board_.out, (std::vector<std::int64_t>{11}));
}

TEST_F(SigningRunTest, TheListServesOneWaveAndTheRunGoesOnToTheClose) {
    const auto result = run(std::vector<std::int64_t>{11});
    const SigningRun& signing = std::get<SigningRun>(result);
    ASSERT_EQ(signing.waves.size(), 2U);
    // Signings of one wave are listed by recruit id, whoever signed them.
    EXPECT_EQ(signing.waves[0].signings, (std::vector<Commitment>{{11, 1, 1}, {12, 2, 1}}));
    // 10 passed by the user goes to program 2, which signs him in wave 2; nobody is left.
    EXPECT_EQ(signing.waves[1].signings, (std::vector<Commitment>{{10, 2, 2}}));
    EXPECT_TRUE(signing.closes);
    // Two waves were run, so the board stands at the third. Program 1 still has a slot, but 10
    // does not come back to a program that passed on him.
    EXPECT_EQ(board_.wave, 3U);
}

TEST_F(SigningRunTest, UnderTheFinishFlagTheUserIsChosenForLikeAComputer) {
    const auto result = run(std::nullopt, true);
    const SigningRun& signing = std::get<SigningRun>(result);
    ASSERT_EQ(signing.waves.size(), 1U);
    EXPECT_EQ(signing.waves[0].signings, (std::vector<Commitment>{{10, 1, 1}, {11, 1, 1}, {12, 2, 1}}));
    EXPECT_TRUE(signing.closes);
    // The single number in each inner brace is the first entry of the counts, the catchers'; the
    // other positions are zero.
    EXPECT_EQ(committed_by_position(world_, board_), (std::map<std::int64_t, PositionCounts>{{1, {2}}, {2, {1}}}));
}

TEST_F(SigningRunTest, RefusalsOfTheUsersListInOrder) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> list;
        std::string_view text;
    };
    // The first list breaks all three rules: three names for two slots, led by program 2, and
    // repeated. The count is checked first, so its text is the one returned.
    const Case cases[] = {
        {"the count first", {12, 12, 12}, kTooManySigningsRefusal},
        {"a recruit led by another program", {10, 12}, kNotLeadRefusal},
        {"a recruit outside the class", {404}, kNotLeadRefusal},
        {"a recruit twice", {10, 10}, kSignedTwiceRefusal},
    };
    for (const Case& c : cases) {
        // A fresh board gives each case the same starting point, whatever the case before it did.
        board_ = new_commitment_board(world_);
        const auto result = run(c.list);
        ASSERT_TRUE(std::holds_alternative<SigningRefusal>(result)) << c.what;
        EXPECT_EQ(std::get<SigningRefusal>(result).text, c.text) << c.what;
    }
    // The wording itself is fixed here, since the cases above compare only with the constants.
    EXPECT_EQ(kTooManySigningsRefusal, "more signings than open roster spots");
    EXPECT_EQ(kNotLeadRefusal, "you can only sign recruits you lead");
}

TEST_F(SigningRunTest, AListWhileTheUserLeadsNobodyIsNotLookedAt) {
    // Program 3 is in no recruit's queue: its list of nonsense is dropped unread and the waves run on.
    const auto result = run_signing_waves(world_, board_, {3, std::vector<std::int64_t>{404, 404}, false});
    ASSERT_TRUE(std::holds_alternative<SigningRun>(result));
    // Neither program in the world is the user's, so each lead is decided by the staff and nothing
    // stops the run.
    EXPECT_TRUE(std::get<SigningRun>(result).closes);
}

// The only program has a roster limit of 0, so the recruit is out when the board is made and there
// is no wave to run.
TEST(SigningRun, NobodyOpenClosesAtOnce) {
    const RecruitingWorld w = testing::world({program(1, 0)}, {recruit(10)}, {{40}});
    CommitmentBoard board = new_commitment_board(w);
    const auto result = run_signing_waves(w, board, {1, std::nullopt, false});
    ASSERT_TRUE(std::holds_alternative<SigningRun>(result));
    EXPECT_TRUE(std::get<SigningRun>(result).waves.empty());
    EXPECT_TRUE(std::get<SigningRun>(result).closes);
}

}  // namespace
}  // namespace bt::recruiting
