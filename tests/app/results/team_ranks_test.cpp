#include <gtest/gtest.h>

#include "app/stats/season_totals.hpp"
#include "engine/json/write.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

struct TeamRanksTest : test::SaveFixture {
    json::OrderedJson ranks(std::int64_t program_id) {
        return test::result_of(ctx, "team_ranks", {{"programId", program_id}});
    }
    // One batting line (h hits in 4 at-bats, one error) and one pitching line (27 outs, er earned runs).
    void line(std::int64_t game, std::int64_t program, std::int64_t batter, std::int64_t pitcher, int h, int er) {
        db.execute(
            "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, "
            "triples, hr, rbi, bb, so, hbp, sb, cs, sf, po, a, e) "
            "VALUES (?1, ?2, ?3, 0, 'C', 4, 4, 1, ?4, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 9, 3, 1)",
            game, batter, program, h);
        db.execute(
            "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, "
            "hbp, hr) VALUES (?1, ?2, ?3, 0, 27, 30, 100, 5, ?4, ?4, 2, 8, 0, 0)",
            game, pitcher, program, er);
    }
};

TEST_F(TeamRanksTest, BeforeTheFirstGameOrForNoProgramIsEmpty) {
    EXPECT_EQ(ranks(1), json::OrderedJson::array());
    EXPECT_EQ(ranks(999), json::OrderedJson::array());
}

TEST_F(TeamRanksTest, RanksNationallyAndInTheConferenceOfTheSeason) {
    const auto g1 = test::add_win(db, 1, 2, 1);
    const auto g2 = test::add_win(db, 3, 2, 2);
    line(g1, 1, 1, 2, 3, 2);  // North State: AVG .750, ERA 2
    line(g1, 2, 4, 5, 1, 5);  // South Tech: two games
    line(g2, 2, 4, 5, 1, 1);
    line(g2, 3, 6, 6, 2, 2);  // Central College (EC), ERA 2 as well
    recount_season_totals(db, 2030);

    const json::OrderedJson list = ranks(1);
    ASSERT_EQ(list.size(), 14U);
    EXPECT_EQ(json::write_text(list[1]),
              R"({"key":"avg","label":"AVG","title":"Batting average","group":"batting","kind":"rate","value":0.75,)"
              R"("league":0.5,"national":1,"teams":3,"conference":1,"conference_teams":2})");
    EXPECT_EQ(list[6]["key"], "era");
    EXPECT_EQ(list[6]["national"], 1);  // shared with Central College
    EXPECT_EQ(list[6]["conference"], 1);
    EXPECT_EQ(ranks(2)[6]["national"], 3);  // the next rank is skipped

    // A season row moves Central College to the West for the year.
    db.execute(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
        "prestige_after, conference_id) VALUES (3, 2030, 0, 0, 0, 0, 1, 'none', 50, 50, 2)");
    EXPECT_EQ(ranks(1)[1]["conference_teams"], 1);
    EXPECT_EQ(ranks(2)[1]["conference_teams"], 2);
}

}  // namespace
}  // namespace bt
