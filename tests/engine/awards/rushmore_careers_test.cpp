/*
 * Checks how season totals, player records, finish entries and awards are joined into careers. A
 * total is kept when its player is loaded and a finish entry exists for its program and year; that
 * entry supplies conference and finish, the award table supplies honours, and a callback supplies
 * WAR. The tables must be filled before the join, which also sets the last year of players with
 * kept seasons.
 */
#include "engine/awards/rushmore_careers.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bt {
namespace {

TEST(RushmoreCareers, ContributorAndFinishEntryRules) {
    // Either threshold is enough alone: 100 plate appearances or 45 outs. Falling just short of
    // both does not add up to a contributor.
    EXPECT_TRUE(is_contributor(100, 0));
    EXPECT_TRUE(is_contributor(0, 45));
    EXPECT_FALSE(is_contributor(99, 44));

    // The second argument is the place in the conference: 1 sets conference_first, while 2 or no
    // place at all leaves it false.
    const SeasonFinishEntry champion = season_finish_entry("champion", 1, 4);
    EXPECT_EQ(champion.finish, Finish::Champion);
    EXPECT_TRUE(champion.conference_first);
    EXPECT_EQ(champion.conference_id, 4);
    EXPECT_EQ(season_finish_entry("Champion", 2, 4).finish, Finish::None);  // unknown text: none
    EXPECT_FALSE(season_finish_entry("cws", 2, 4).conference_first);
    EXPECT_FALSE(season_finish_entry("cws", std::nullopt, 4).conference_first);
}

TEST(RushmoreCareers, AssembledFromTotalsThatHaveAClosedSeasonAndAKnownPlayer) {
    RushmorePlayers players;
    players[1] = {2026, false};
    players[2] = {2027, true};
    players[3] = {2027, false};  // only a season still open

    SeasonFinishTable finishes;
    // Keys are program and year, so program 10 can be in conference 4 in 2030 and in conference 5
    // in 2031.
    finishes[{10, 2030}] = season_finish_entry("regional", 1, 4);
    finishes[{10, 2031}] = season_finish_entry("none", 3, 5);
    finishes[{20, 2031}] = season_finish_entry("cws", 2, 6);

    RushmoreAwardTable awards;
    add_rushmore_award(awards, 1, 2030, 10, "all_american", true, 2);
    add_rushmore_award(awards, 1, 2030, 10, "mvp", true, 1);  // names no kind: ignored
    add_rushmore_award(awards, 1, 2030, 10, "gold_glove", false, 1);
    add_rushmore_award(awards, 2, 2031, 99, "player_of_year", true, 1);  // matches no season: dropped

    const std::vector<RushmoreSeasonTotal> totals = {
        {1, 10, 2030, 100, 0},  // kept: contributor by plate appearances
        {9, 10, 2030, 300, 0},  // a recruit, unsigned or otherwise not loaded: left out
        {2, 20, 2031, 10, 44},  // kept: not a contributor
        {1, 10, 2031, 0, 45},   // kept: contributor by outs
        {2, 10, 2029, 200, 0},  // no closed season of that program and year: left out
        {3, 10, 2032, 200, 0},  // the open year: left out
    };
    std::vector<std::size_t> asked;
    // The callback gets the index in totals, not the position among kept seasons, and is not
    // called for rows left out. Hence the row at index 2 has 1.5 * 2 = 3.0 WAR although it is the
    // second kept season.
    const RushmoreCareers careers = assemble_rushmore_careers(totals, players, finishes, awards, [&](std::size_t i) {
        asked.push_back(i);
        return 1.5 * static_cast<double>(i);
    });
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 2, 3}));

    ASSERT_EQ(careers.seasons.size(), 3U);
    const RushmoreSeason& first = careers.seasons[0];
    EXPECT_EQ(first.awards,
              (std::vector<RushmoreAward>{{true, AwardKind::AllAmerican, 2}, {false, AwardKind::GoldGlove, 1}}));
    EXPECT_EQ(first.player_id, 1);
    EXPECT_EQ(first.year, 2030);
    EXPECT_EQ(first.program_id, 10);
    EXPECT_EQ(first.conference_id, 4);
    EXPECT_EQ(first.war, 0.0);
    EXPECT_TRUE(first.contributor);
    EXPECT_TRUE(first.conference_first);
    EXPECT_EQ(first.finish, Finish::Regional);

    const RushmoreSeason& second = careers.seasons[1];
    EXPECT_TRUE(second.awards.empty());
    EXPECT_EQ(second.war, 3.0);
    EXPECT_FALSE(second.contributor);
    EXPECT_EQ(second.finish, Finish::Cws);
    EXPECT_EQ(second.conference_id, 6);
    EXPECT_TRUE(careers.seasons[2].contributor);

    EXPECT_EQ(careers.players.at(1).last_year, 2031);
    EXPECT_EQ(careers.players.at(2).last_year, 2031);  // also from a season that is no contributor's
    EXPECT_TRUE(careers.players.at(2).departed);
    // Player 3 keeps the lowest 64-bit value as his last year, because his one total was left out.
    EXPECT_EQ(careers.players.at(3).last_year, std::numeric_limits<std::int64_t>::min());
}

TEST(RushmoreCareers, AnAwardListServesOneSeasonOnly) {
    RushmorePlayers players;
    players[1] = {2026, false};
    SeasonFinishTable finishes;
    finishes[{10, 2030}] = season_finish_entry("none", 2, 4);
    RushmoreAwardTable awards;
    add_rushmore_award(awards, 1, 2030, 10, "silver_slugger", true, 1);
    // Both totals share player, program and year; the first takes the award list, so the honour is
    // not counted twice.
    const std::vector<RushmoreSeasonTotal> totals = {{1, 10, 2030, 50, 0}, {1, 10, 2030, 60, 0}};
    const RushmoreCareers careers =
        assemble_rushmore_careers(totals, players, finishes, awards, [](std::size_t) { return 0.0; });
    ASSERT_EQ(careers.seasons.size(), 2U);
    EXPECT_EQ(careers.seasons[0].awards.size(), 1U);
    EXPECT_TRUE(careers.seasons[1].awards.empty());
}

}  // namespace
}  // namespace bt
