/*
 * Checks that a signing board can be rebuilt from stored commitments alone. A board holds a queue
 * of suitors for each recruit, the open slots of each program and the number of the next wave.
 * Live runs advance it wave by wave, stopping when the user has to choose, while replay applies
 * stored rows to a fresh board. The tests compare the two after each stop, then look at wave
 * limits, rows that disagree with the board and the recruits a program passed on. Seeded worlds
 * supply the variety and small hand-made ones the exact numbers.
 */
#include "engine/recruiting/commitment/replay.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/recruiting/ai/signing.hpp"
#include "engine/recruiting/commitment/place_entry.hpp"
#include "engine/recruiting/commitment/signing_run.hpp"
#include "engine/recruiting/suitors.hpp"
#include "tests/engine/recruiting/seeded_world.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::add_depth;
using testing::program;
using testing::recruit;

// Rows come out by recruit id, so the order in which the board made its commitments is lost and
// replay has to work from the wave numbers.
std::vector<StoredCommitment> stored_rows(const CommitmentBoard& board) {
    std::vector<StoredCommitment> rows;
    for (const Commitment& c : board.commitments) rows.push_back({c.wave, c.program_id, c.recruit_id});
    std::sort(rows.begin(), rows.end(),
              [](const StoredCommitment& a, const StoredCommitment& b) { return a.recruit_id < b.recruit_id; });
    return rows;
}

CommitmentBoard rebuilt(const RecruitingWorld& world, std::span<const StoredCommitment> rows, std::uint32_t limit) {
    CommitmentBoard board = new_commitment_board(world);
    const auto replayed = replay_commitments(board, rows, limit, std::nullopt);
    // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value. After a
    // failure the board is still returned and compared by the caller.
    EXPECT_TRUE(std::holds_alternative<std::set<std::int64_t>>(replayed));
    return board;
}

TEST(NewCommitmentBoard, SuitorOrderAndOpenSlotsFromTheWorld) {
    std::vector<RecruitProgram> programs{program(1, 2), program(2, 3), program(3, 1)};
    add_depth(programs[2], Position::SP, 1);  // full
    add_depth(programs[1], Position::C, 2);   // one open
    const RecruitingWorld w = testing::world(programs, {recruit(10), recruit(11)}, {{5, 9, 50}, {60, 1, 2}});
    const CommitmentBoard board = new_commitment_board(w);
    // Roster limit less rostered players: 2 - 0, 3 - 2 and 1 - 1.
    EXPECT_EQ(board.open_slots, (std::map<std::int64_t, std::uint32_t>{{1, 2}, {2, 1}, {3, 0}}));
    EXPECT_EQ(queue_order(board.recruits.at(10)), suitor_order(w, 0));
    EXPECT_EQ(board.recruits.at(10).cursor, 1U);  // 3 leads him but is full
    // Program 1 leads him with 60 and has room, so the cursor stays on the first suitor.
    EXPECT_EQ(board.recruits.at(11).cursor, 0U);
    EXPECT_TRUE(board.commitments.empty());
    EXPECT_EQ(board.wave, 1U);

    // With no open slot anywhere a recruit is out as soon as the board is made, before a wave is
    // run.
    const RecruitingWorld nobody_open = testing::world({program(3, 0)}, {recruit(10)}, {{5}});
    EXPECT_EQ(new_commitment_board(nobody_open).out, (std::vector<std::int64_t>{10}));
}

// The board with every queue's whole order placed from the start.
CommitmentBoard placed_whole(const RecruitingWorld& world) {
    CommitmentBoard board;
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        board.recruits[world.recruits[r].id] = SuitorQueue{suitor_order(world, r), 0};
    }
    for (const RecruitProgram& program : world.programs) board.open_slots[program.id] = open_roster_spots(program);
    // The open slots have to be filled in first, because the cursors move past programs that have
    // none.
    advance_cursors(board);
    return board;
}

// Runs two boards side by side, one from new_commitment_board and one with its full queues set up
// front. They must agree before each run, in each place read from them and in the waves they play.
TEST(NewCommitmentBoard, PlacingTheOrderAsItIsReadChangesNothing) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // From 41 programs at seed 1 to 118 at seed 8, so the queues are far longer than the few
        // programs an entry shows.
        const RecruitingWorld w = testing::seeded_world(seed, 30 + 11 * seed, 50);
        const std::int64_t user = w.programs[seed % w.programs.size()].id;
        CommitmentBoard board = new_commitment_board(w);
        CommitmentBoard whole = placed_whole(w);
        std::optional<std::vector<std::int64_t>> list;
        // The bound keeps a run that does not close from looping forever; the check for an empty
        // board after the loop then fails.
        for (int call = 0; call < 200; ++call) {
            ASSERT_EQ(board, whole) << seed;
            const OpenPrograms open = open_programs(whole);
            for (const auto& [recruit_id, queue] : whole.recruits) {
                for (const RecruitProgram& program : w.programs) {
                    const auto place = board_place(whole, open, recruit_id, program.id);
                    ASSERT_EQ(board_place(board, open, recruit_id, program.id), place) << seed;
                    if (!place) continue;
                    // Reading a place with a limit on the programs listed must give the same entry
                    // as reading the whole list, since the programs left off are still counted.
                    ASSERT_EQ(build_place_entry(w.programs, whole.open_slots, *place),
                              build_place_entry(w.programs, whole.open_slots,
                                                *board_place(board, open, recruit_id, program.id, kPlaceProgramsShown)))
                        << seed;
                }
            }
            // Both boards get the same list, so a difference in the waves can only come from the
            // boards.
            const auto run = run_signing_waves(w, board, {user, list, false});
            const auto run_whole = run_signing_waves(w, whole, {user, list, false});
            ASSERT_TRUE(std::holds_alternative<SigningRun>(run)) << seed;
            ASSERT_TRUE(std::holds_alternative<SigningRun>(run_whole)) << seed;
            EXPECT_EQ(std::get<SigningRun>(run).waves, std::get<SigningRun>(run_whole).waves) << seed;
            if (std::get<SigningRun>(run).closes) break;
            // A run that has not closed stopped because the user leads somebody, so at() finds his
            // entry.
            const std::vector<std::int64_t> led = board_leaders(whole).at(user);
            // The [user] lookup gives zero counts when the user has signed nobody yet. Staff
            // choose for whole.wave, the wave about to be run.
            list = choose_signings(w, user, led, committed_by_position(w, whole)[user], whole.open_slots.at(user),
                                   whole.wave);
        }
        EXPECT_TRUE(board.recruits.empty()) << seed;
        EXPECT_EQ(board, whole) << seed;
    }
}

TEST(ReplayCommitments, RebuiltBoardsMatchTheLiveOnes) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Between 2 and 6 programs and 6 to 22 recruits, small enough to rebuild the board from
        // every wave for 40 seeds.
        const RecruitingWorld w = testing::seeded_world(seed, 2 + seed % 5, 6 + seed % 17);
        const std::int64_t user = w.programs.front().id;
        CommitmentBoard live = new_commitment_board(w);
        std::optional<std::vector<std::int64_t>> list;  // none before the first stop
        for (int call = 0; call < 100; ++call) {
            const auto run = run_signing_waves(w, live, {user, list, false});
            ASSERT_TRUE(std::holds_alternative<SigningRun>(run)) << seed;
            // After the waves of each live run, the board rebuilt from the stored commitments is the same.
            EXPECT_EQ(rebuilt(w, stored_rows(live), live.wave - 1), live) << seed << " after wave " << live.wave - 1;
            if (std::get<SigningRun>(run).closes) break;
            // The run stopped for the user: he answers with his staff's choice.
            const std::vector<std::int64_t> led = board_leaders(live).at(user);
            list = choose_signings(w, user, led, committed_by_position(w, live)[user], live.open_slots.at(user),
                                   live.wave);
        }
        ASSERT_TRUE(live.recruits.empty()) << seed;

        // The user answered as his staff would, so from the board rebuilt after any number of waves the
        // staff's own run reaches the same end.
        const std::vector<StoredCommitment> rows = stored_rows(live);
        // The board's wave is the next one to run, so one less is the number already run.
        const std::uint32_t waves = live.wave - 1;
        // With k = 0 the board is fresh and the staff play the whole period; with k = waves there
        // is nothing left to sign.
        for (std::uint32_t k = 0; k <= waves; ++k) {
            CommitmentBoard partial = rebuilt(w, rows, k);
            EXPECT_EQ(partial.wave, k + 1) << seed;
            // The finish flag lets the staff answer for the user, so the run does not stop at his
            // leads.
            ASSERT_TRUE(std::holds_alternative<SigningRun>(run_signing_waves(w, partial, {user, std::nullopt, true})));
            EXPECT_EQ(partial, live) << seed << " from " << k;
        }
    }
}

TEST(ReplayCommitments, LimitsAndDisagreement) {
    const RecruitingWorld w =
        testing::world({program(1, 1), program(2, 1)}, {recruit(10), recruit(11)}, {{50, 10}, {40, 30}});
    // Wave 1: program 1 leads both and signs 10; wave 2: 11 reaches 2, who signs him.
    const std::vector<StoredCommitment> rows{{1, 1, 10}, {2, 2, 11}};

    // A limit of 0 applies no row: both recruits are still waiting and wave 1 is next.
    const CommitmentBoard none = rebuilt(w, rows, 0);
    EXPECT_EQ(none.recruits.size(), 2U);
    EXPECT_EQ(none.wave, 1U);

    const CommitmentBoard first = rebuilt(w, rows, 1);
    EXPECT_EQ(first.commitments, (std::vector<Commitment>{{10, 1, 1}}));
    // Program 1 had one slot and gave it to 10, so 11 has already moved on to program 2.
    EXPECT_EQ(board_leaders(first), (Leaders{{2, {11}}}));

    const CommitmentBoard beyond = rebuilt(w, rows, 5);
    EXPECT_EQ(beyond.commitments, (std::vector<Commitment>{{10, 1, 1}, {11, 2, 2}}));
    // Waves 3 to 5 have no rows but still count, so the next wave is 6.
    EXPECT_EQ(beyond.wave, 6U);
    // A huge stored wave count is counted, not looped through.
    EXPECT_EQ(rebuilt(w, rows, 4'000'000'000U).wave, 4'000'000'001U);

    // Rows of wave 0 and above the limit are ignored.
    const std::vector<StoredCommitment> stray{{0, 2, 11}, {1, 1, 10}, {9, 2, 11}};
    // Had the wave 0 row been applied, 11 would be with program 2 here.
    EXPECT_EQ(rebuilt(w, stray, 1).commitments, (std::vector<Commitment>{{10, 1, 1}}));

    // Program 2 never led 10: the save no longer agrees with the board.
    CommitmentBoard board = new_commitment_board(w);
    // Recruit 10 has interest 50 in program 1 and 10 in program 2, so program 1 leads him in wave
    // 1.
    const std::vector<StoredCommitment> wrong{{1, 2, 10}};
    const auto replayed = replay_commitments(board, wrong, 1, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<SigningError>(replayed));
    EXPECT_EQ(signing_error_text(std::get<SigningError>(replayed)), "program 2 does not lead recruit 10");
}

TEST(ReplayCommitments, CollectsTheRecruitsAProgramPassedOn) {
    const RecruitingWorld w = testing::world({program(1, 2), program(2, 2)}, {recruit(10), recruit(11), recruit(12)},
                                             {{50, 10}, {40, 30}, {5, 60}});
    // Wave 1: 1 leads 10 and 11 and signs 10 only; 2 leads 12 and passes. Wave 2: 11 and 12 go elsewhere.
    const std::vector<StoredCommitment> rows{{1, 1, 10}, {2, 2, 11}, {2, 1, 12}};
    for (const auto& [program_id, expected] : {std::pair{std::int64_t{1}, std::set<std::int64_t>{11}},
                                               std::pair{std::int64_t{2}, std::set<std::int64_t>{12}}}) {
        // Replay changes the board it is given, so each program starts from a new one.
        CommitmentBoard board = new_commitment_board(w);
        const auto replayed = replay_commitments(board, rows, 2, program_id);
        ASSERT_TRUE(std::holds_alternative<std::set<std::int64_t>>(replayed));
        // A recruit counts as passed on when the program led him in a wave and did not sign him.
        // Program 1 also leads 12 in wave 2 but signs him, so only 11 is in its set.
        EXPECT_EQ(std::get<std::set<std::int64_t>>(replayed), expected) << program_id;
    }
}

}  // namespace
}  // namespace bt::recruiting
