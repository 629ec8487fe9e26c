/*
 * Checks the record of one player on one mountain: honours, titles, omaha count, best finish and
 * its year. The summary uses the player's seasons that belong to the mountain, counting awards
 * from each of them but finishes only from contributor seasons. careers() supplies the shared
 * seasons, and the last test shows that a list cut down to one player gives the same record.
 */
#include "engine/awards/rushmore_face.hpp"

#include <gtest/gtest.h>

#include "rushmore_fixtures.hpp"

namespace bt {
namespace {

using testing::contributing;
using testing::season;
using testing::with_awards;

constexpr RushmoreAward kNationalGlove{true, AwardKind::GoldGlove, 1};
constexpr RushmoreAward kConferencePlayer{false, AwardKind::PlayerOfYear, 1};

RushmoreCareers careers() {
    RushmoreCareers c;
    // Player 1: two seasons at program 10 (conference 1), one at program 20 (conference 2).
    c.seasons.push_back(with_awards(contributing(season(1, 2030, 2.0, 10, 1), Finish::Champion),
                                    {kNationalGlove, {true, AwardKind::AllAmerican, 1}}));
    // This season is not a contributor's but has awards: honours count without the playing time
    // that a finish needs.
    c.seasons.push_back(with_awards(season(1, 2031, 2.0, 10, 1), {kNationalGlove, {true, AwardKind::AllAmerican, 2}}));
    c.seasons.push_back(with_awards(contributing(season(1, 2032, 1.0, 20, 2), Finish::Cws), {kConferencePlayer}));
    // Player 2: a champion season without the playing time to count, and a conference tournament.
    c.seasons.push_back(season(2, 2030, 0.1, 10, 1));
    c.seasons.back().finish = Finish::Champion;
    c.seasons.push_back(contributing(season(2, 2031, 0.1, 10, 1), Finish::Conference));
    return c;
}

TEST(RushmoreFace, CountsHonoursOnTheMountainInCardOrderIgnoringTheTeam) {
    // The All-American awards of 2030 and 2031, teams 1 and 2, merge into one count of 2. The Gold
    // Glove is listed first in both seasons but comes second here, so the order is not that of the
    // season lists.
    const FaceRecord national = summarize_face(careers(), Scope::national(), 1);
    EXPECT_EQ(national.honors, (std::vector<FaceHonor>{{AwardKind::AllAmerican, true, 2},
                                                       {AwardKind::GoldGlove, true, 2},
                                                       {AwardKind::PlayerOfYear, false, 1}}));
    EXPECT_EQ(national.titles, 1U);
    // The champion season of 2030 and the CWS season of 2032 both count here, but only the first
    // is a title.
    EXPECT_EQ(national.omaha, 2U);
    EXPECT_EQ(national.best_finish, Finish::Champion);
    EXPECT_EQ(national.best_year, 2030);

    const FaceRecord program = summarize_face(careers(), Scope::program(20), 1);
    EXPECT_EQ(program.honors, (std::vector<FaceHonor>{{AwardKind::PlayerOfYear, false, 1}}));
    EXPECT_EQ(program.titles, 0U);
    EXPECT_EQ(program.best_finish, Finish::Cws);
    EXPECT_EQ(program.best_year, 2032);

    // Conference 1 leaves out the 2032 season at program 20, and its CWS finish with it.
    EXPECT_EQ(summarize_face(careers(), Scope::conference(1), 1).omaha, 1U);
}

TEST(RushmoreFace, OnlyContributorSeasonsCountTheirFinish) {
    const FaceRecord record = summarize_face(careers(), Scope::national(), 2);
    EXPECT_EQ(record.titles, 0U) << "a champion season without playing time";
    EXPECT_EQ(record.best_finish, Finish::Conference);
    EXPECT_EQ(record.best_year, std::nullopt) << "no year below a regional";

    const FaceRecord nobody = summarize_face(careers(), Scope::national(), 3);
    EXPECT_EQ(nobody.best_finish, Finish::None);
    EXPECT_TRUE(nobody.honors.empty());
}

TEST(RushmoreFace, EqualFinishesGoToTheLaterYear) {
    RushmoreCareers c;
    // The later year stands first in the list, so simply letting the last equal finish win would
    // give 2030.
    c.seasons.push_back(contributing(season(1, 2031, 1.0), Finish::Regional));
    c.seasons.push_back(contributing(season(1, 2030, 1.0), Finish::Regional));
    EXPECT_EQ(summarize_face(c, Scope::national(), 1).best_year, 2031);
}

TEST(RushmoreFace, ThePlayersOwnSeasonsSummarizeAsTheWholeCareers) {
    const RushmoreCareers all = careers();
    // Player 3 has no seasons, so the two ways of calling are also compared on an empty list.
    for (const std::int64_t player : {1, 2, 3}) {
        std::vector<RushmoreSeason> own;
        for (const RushmoreSeason& s : all.seasons) {
            if (s.player_id == player) own.push_back(s);
        }
        for (const Scope mountain : {Scope::national(), Scope::conference(1), Scope::program(20)}) {
            EXPECT_EQ(summarize_face(own, mountain, player), summarize_face(all, mountain, player))
                << "player " << player;
        }
    }
}

}  // namespace
}  // namespace bt
