#include "engine/recruiting/commitment/board.hpp"

#include <gtest/gtest.h>

namespace bt::recruiting {
namespace {

// Recruits 10-14 and programs 1-4. Program 4 is full from the start.
CommitmentBoard fresh_board() {
    CommitmentBoard board;
    board.recruits[10] = {{1, 2, 3}, 0};
    board.recruits[11] = {{1, 3, 2}, 0};
    board.recruits[12] = {{1, 2}, 0};
    board.recruits[13] = {{4, 2, 1}, 0};
    board.recruits[14] = {{4}, 0};  // every suitor full
    board.open_slots = {{1, 2}, {2, 1}, {3, 3}, {4, 0}};
    advance_cursors(board);
    return board;
}

TEST(CommitmentBoard, AFreshBoardSkipsFullSuitors) {
    const CommitmentBoard board = fresh_board();
    EXPECT_EQ(board.out, (std::vector<std::int64_t>{14}));
    EXPECT_FALSE(board.recruits.contains(14));
    EXPECT_EQ(board.recruits.at(13).cursor, 1U);
    EXPECT_EQ(board_leaders(board), (Leaders{{1, {10, 11, 12}}, {2, {13}}}));
    EXPECT_EQ(board.wave, 1U);
}

TEST(CommitmentBoard, EmptySignListsPassEveryLead) {
    CommitmentBoard board = fresh_board();
    const auto resolved = resolve_commitments(board, {});
    ASSERT_TRUE(std::holds_alternative<WaveOutcome>(resolved));
    const WaveOutcome& outcome = std::get<WaveOutcome>(resolved);
    EXPECT_TRUE(outcome.signings.empty());
    EXPECT_EQ(outcome.passed, (std::vector<PassedRecruit>{{10, 1}, {11, 1}, {12, 1}, {13, 2}}));
    // 13 passed by 2 reaches 1; the others move on one place.
    EXPECT_EQ(board_leaders(board), (Leaders{{1, {13}}, {2, {10, 12}}, {3, {11}}}));
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_EQ(board.wave, 2U);
}

TEST(CommitmentBoard, ALeaderSigningOneOfThree) {
    CommitmentBoard board = fresh_board();
    const auto resolved = resolve_commitments(board, {{1, {11}}, {2, {13}}});
    const WaveOutcome& outcome = std::get<WaveOutcome>(resolved);
    EXPECT_EQ(outcome.signings, (std::vector<Commitment>{{11, 1, 1}, {13, 2, 1}}));
    EXPECT_EQ(outcome.passed, (std::vector<PassedRecruit>{{10, 1}, {12, 1}}));
    // Program 2 is now full: 10 and 12 skip it; 12 has nobody left.
    EXPECT_EQ(outcome.out, (std::vector<std::int64_t>{12}));
    EXPECT_EQ(board.out, (std::vector<std::int64_t>{14, 12}));
    EXPECT_EQ(board_leaders(board), (Leaders{{3, {10}}}));
    EXPECT_EQ(board.commitments, outcome.signings);
    EXPECT_EQ(board.open_slots, (std::map<std::int64_t, std::uint32_t>{{1, 1}, {2, 0}, {3, 3}, {4, 0}}));
}

TEST(CommitmentBoard, RefusedListsLeaveTheBoardAsItWas) {
    struct Case {
        const char* what;
        SignLists lists;
        SigningError error;
        std::string text;
    };
    const Case cases[] = {
        {"the count comes before the leaders",
         {{2, {90, 91}}},
         {SigningError::Kind::TooManySignings, 2, 0, 1, 2},
         "program 2 tried to sign 2 with 1 open slots"},
        {"duplicates count in the length",
         {{2, {13, 13}}},
         {SigningError::Kind::TooManySignings, 2, 0, 1, 2},
         "program 2 tried to sign 2 with 1 open slots"},
        {"a program without an entry has no slot", {{7, {10}}}, {SigningError::Kind::TooManySignings, 7, 0, 0, 1}, ""},
        {"led by another program",
         {{3, {10}}},
         {SigningError::Kind::NotLeader, 3, 10, 0, 0},
         "program 3 does not lead recruit 10"},
        {"out of the signing", {{4, {}}, {3, {14}}}, {SigningError::Kind::NotLeader, 3, 14, 0, 0}, ""},
        {"named twice",
         {{1, {12, 12}}},
         {SigningError::Kind::DuplicateSigning, 1, 12, 0, 0},
         "program 1 listed recruit 12 twice"},
        {"the first error by program id",
         {{2, {10}}, {1, {10, 10}}},
         {SigningError::Kind::DuplicateSigning, 1, 10, 0, 0},
         ""},
    };
    for (const Case& c : cases) {
        CommitmentBoard board = fresh_board();
        const CommitmentBoard before = board;
        const auto resolved = resolve_commitments(board, c.lists);
        ASSERT_TRUE(std::holds_alternative<SigningError>(resolved)) << c.what;
        EXPECT_EQ(std::get<SigningError>(resolved), c.error) << c.what;
        if (!c.text.empty()) {
            EXPECT_EQ(signing_error_text(c.error), c.text);
        }
        EXPECT_EQ(board, before) << c.what;
    }

    // A recruit already signed cannot be signed again.
    CommitmentBoard board = fresh_board();
    ASSERT_TRUE(std::holds_alternative<WaveOutcome>(resolve_commitments(board, {{1, {11}}})));
    EXPECT_EQ(std::get<SigningError>(resolve_commitments(board, {{3, {11}}})).kind, SigningError::Kind::NotLeader);
}

// The queue of `order` with its first `placed` programs on the front and the others waiting in the rest,
// out of order.
SuitorQueue placed_in_part(const std::vector<std::int64_t>& order, std::size_t placed, std::size_t cursor) {
    SuitorQueue queue{{order.begin(), order.begin() + static_cast<std::ptrdiff_t>(placed)}, cursor};
    queue.id_bits = 8;
    for (std::size_t i = order.size(); i-- > placed;) {
        queue.rest.push_back(std::uint64_t{i} << 8 | static_cast<std::uint64_t>(order[i]));
    }
    return queue;
}

TEST(CommitmentBoard, PlaceInAQueue) {
    // The same queue under small ids, under ids too large for a table by id, and under negative ones.
    for (const std::int64_t base : {std::int64_t{0}, std::int64_t{1} << 40, std::int64_t{-100}}) {
        const auto id = [base](std::int64_t n) { return base + n; };
        const auto ids = [&](std::initializer_list<std::int64_t> ns) {
            std::vector<std::int64_t> out;
            for (const std::int64_t n : ns) out.push_back(id(n));
            return out;
        };
        CommitmentBoard board;
        // Recruit 50's queue: 1 (passed), then 2, 3 (full), 4, 5, 6 (full), 7.
        board.recruits[50] = {ids({1, 2, 3, 4, 5, 6, 7}), 1};
        board.open_slots = {{id(1), 1}, {id(2), 2}, {id(3), 0}, {id(4), 1}, {id(5), 3}, {id(6), 0}, {id(7), 1}};
        struct Case {
            std::int64_t program;
            std::optional<BoardPlace> expected;
        };
        const Case cases[] = {
            {2, BoardPlace{id(4), {}, 1}},        // the leader: nothing ahead, out = the cursor
            {4, BoardPlace{id(5), ids({2}), 2}},  // 1 passed and 3 full are out
            {5, BoardPlace{id(7), ids({2, 4}), 2}},
            {7, BoardPlace{std::nullopt, ids({2, 4, 5}), 3}},
            {1, std::nullopt},  // already moved past
            {3, std::nullopt},  // full
            {8, std::nullopt},  // not a suitor, no entry
            {0, std::nullopt},
        };
        for (const Case& c : cases)
            EXPECT_EQ(board_place(board, 50, id(c.program)), c.expected) << base << " " << c.program;
        EXPECT_EQ(board_place(board, 51, id(2)), std::nullopt) << base;
        if (base != 0) continue;
        // However much of the order is placed, the places are the same; listing one program ahead counts
        // the others.
        for (std::size_t placed = 2; placed <= 7; ++placed) {
            board.recruits[50] = placed_in_part(ids({1, 2, 3, 4, 5, 6, 7}), placed, 1);
            const OpenPrograms open = open_programs(board);
            for (const Case& c : cases) {
                EXPECT_EQ(board_place(board, 50, id(c.program)), c.expected) << placed << " " << c.program;
                std::optional<BoardPlace> one = c.expected;
                if (one && one->ahead.size() > 1) {
                    one->unlisted = one->ahead.size() - 1;
                    one->ahead.resize(1);
                }
                EXPECT_EQ(board_place(board, open, 50, id(c.program), 1), one) << placed << " " << c.program;
            }
        }
    }
}

TEST(CommitmentBoard, CursorsPlaceTheOrderAsTheyMove) {
    // 40 programs, only the last three with an open slot: the cursor reaches 37 through the rest.
    std::vector<std::int64_t> order;
    CommitmentBoard board;
    for (std::int64_t id = 1; id <= 40; ++id) {
        order.push_back(41 - id);
        board.open_slots[id] = id <= 3 ? 1 : 0;
    }
    board.recruits[10] = placed_in_part(order, 0, 0);
    EXPECT_TRUE(advance_cursors(board).empty());
    EXPECT_EQ(board.recruits.at(10).cursor, 37U);
    EXPECT_EQ(board.recruits.at(10).programs.at(37), 3);
    EXPECT_EQ(queue_order(board.recruits.at(10)), order);
    EXPECT_EQ(queue_length(board.recruits.at(10)), 40U);
    EXPECT_EQ(board.recruits.at(10), (SuitorQueue{order, 37}));
    // Passed by 3, 2 and 1 in turn, he runs out at the end of the queue.
    for (int wave = 0; wave < 3; ++wave)
        ASSERT_TRUE(std::holds_alternative<WaveOutcome>(resolve_commitments(board, {})));
    EXPECT_EQ(board.out, (std::vector<std::int64_t>{10}));
}

}  // namespace
}  // namespace bt::recruiting
