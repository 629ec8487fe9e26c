// The board rebuilt from the save after every run of live waves equals the board the waves ran on.

#include <variant>

#include <gtest/gtest.h>

#include "app/db/transaction.hpp"
#include "app/recruiting/commitment_board.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/recruiting/commitment/signing_run.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

struct CommitmentReplay : test::SaveFixture {
    void start_class(std::int64_t seed) {
        db::Transaction tx(db);
        db.execute("UPDATE game SET seed = ?1, phase = 'recruiting', user_program_id = 1 WHERE id = 1", seed);
        db.execute("DELETE FROM players WHERE status = 'recruit'");
        start_recruiting_class(db, seed, 2030);
        db.execute("UPDATE game SET recruiting_week = 5 WHERE id = 1");
        tx.commit();
    }
};

TEST_F(CommitmentReplay, TheRebuiltBoardEqualsTheLiveOneAfterEveryRun) {
    for (const std::int64_t seed : {1, 2, 3, 11, 2027}) {
        start_class(seed);
        const recruiting::RecruitingWorld world = load_recruiting_world(db);
        ASSERT_FALSE(world.recruits.empty());
        recruiting::CommitmentBoard live = load_commitment_board(world, db);
        int runs = 0;
        while (db.query_value<std::int64_t>("SELECT recruiting_week FROM game WHERE id = 1") == 5) {
            ASSERT_LT(++runs, 200) << "seed " << seed;
            // The user signs every other recruit he leads, within his open spots.
            std::vector<std::int64_t> signs;
            const recruiting::Leaders leaders = recruiting::board_leaders(live);
            if (const auto it = leaders.find(1); it != leaders.end()) {
                for (std::size_t i = 0; i < it->second.size() && signs.size() < live.open_slots.at(1); i += 2)
                    signs.push_back(it->second[i]);
            }
            run_signing_wave(db, signs, false);
            const auto ran = recruiting::run_signing_waves(world, live, {1, signs, false});
            ASSERT_TRUE(std::holds_alternative<recruiting::SigningRun>(ran)) << "seed " << seed;
            EXPECT_EQ(load_commitment_board(load_recruiting_world(db), db), live) << "seed " << seed << " run " << runs;
            EXPECT_EQ(db.query_value<std::int64_t>("SELECT signing_wave FROM game WHERE id = 1") + 1,
                      std::int64_t{live.wave});
        }
        EXPECT_TRUE(live.recruits.empty()) << "seed " << seed;
        db.execute("DELETE FROM commitments");
        db.execute("UPDATE game SET signing_wave = 0 WHERE id = 1");
        db.execute("DELETE FROM players WHERE hs_class = 2030 AND id > 6");
    }
}

}  // namespace
}  // namespace bt
