/*
 * Checks how career seasons become ranked candidates on each mountain. Players whose careers are
 * over at the given year have their seasons grouped by nation, conference and program. Within a
 * group, WAR, honor points and team points are summed, measured against the group's best and
 * weighted 0.6, 0.3 and 0.1; equal scores go to the lower player id. graduated() supplies players
 * already past the career limit, so the scoring tests do not depend on it. The last test compares
 * ranking one mountain alone with ranking them all.
 */
#include "engine/awards/rushmore_selection.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine/awards/rushmore_fixtures.hpp"

namespace bt {
namespace {

using testing::contributing;
using testing::season;
using testing::with_awards;

constexpr std::int64_t kYear = 2035;

RushmorePlayers graduated(std::initializer_list<std::int64_t> ids) {
    RushmorePlayers players;
    // The first value is exactly four years before kYear, the smallest gap that ends a career
    // without an early departure, and the last year is not after kYear.
    for (const std::int64_t id : ids) players[id] = {kYear - 4, false, kYear};
    return players;
}

std::vector<std::int64_t> ids_of(const std::vector<RushmoreCandidate>& list) {
    std::vector<std::int64_t> ids;
    for (const RushmoreCandidate& c : list) ids.push_back(c.player_id);
    return ids;
}

TEST(RushmorePoints, AwardAndFinishTables) {
    // All-American points fall with the team, 6, 4, 3, and team 0 counts like the third.
    // All-American and All-Conference ignore the national flag; the other kinds pay more
    // nationally.
    const struct {
        AwardKind kind;
        std::uint8_t team;
        double national;
        double conference;
    } awards[] = {
        {AwardKind::PlayerOfYear, 1, 10, 4}, {AwardKind::PitcherOfYear, 1, 10, 4}, {AwardKind::FreshmanOfYear, 1, 4, 2},
        {AwardKind::AllAmerican, 1, 6, 6},   {AwardKind::AllAmerican, 2, 4, 4},    {AwardKind::AllAmerican, 3, 3, 3},
        {AwardKind::AllAmerican, 0, 3, 3},   {AwardKind::AllConference, 1, 2, 2},  {AwardKind::GoldGlove, 1, 3, 1},
        {AwardKind::SilverSlugger, 1, 3, 1},
    };
    for (const auto& a : awards) {
        // int{} makes the team print as a number, since a std::uint8_t would go to the stream as a
        // character.
        EXPECT_EQ(award_points({true, a.kind, a.team}), a.national) << to_text(a.kind) << int{a.team};
        EXPECT_EQ(award_points({false, a.kind, a.team}), a.conference) << to_text(a.kind) << int{a.team};
    }
    // Indexed by enumerator value, so the array needs one entry for each Finish, in declaration
    // order; the loop below runs to the enum's count.
    const double finish[] = {0, 0, 2, 3, 5, 7, 10};
    for (std::size_t i = 0; i < kEnumCount<Finish>; ++i) EXPECT_EQ(finish_points(static_cast<Finish>(i)), finish[i]);
}

TEST(RushmoreSelection, TheScoringExample) {
    // (war, honor points, team points): player 1 (10, 20, 15), player 2 (5, 30, 0), player 3 (-2, 0, 5).
    const std::vector<RushmoreSeason> seasons = {
        with_awards(contributing(season(1, 2031, 6.0), Finish::Champion, true),  // 16 honor, 11 team
                    {{true, AwardKind::PlayerOfYear, 1}, {true, AwardKind::AllAmerican, 1}}),
        with_awards(contributing(season(1, 2032, 4.0), Finish::Super, true),  // 4 honor, 4 team
                    {{false, AwardKind::AllConference, 1},
                     {false, AwardKind::GoldGlove, 1},
                     {false, AwardKind::SilverSlugger, 1}}),
        with_awards(season(2, 2031, 2.5), {{true, AwardKind::PlayerOfYear, 1}, {true, AwardKind::PitcherOfYear, 1}}),
        with_awards(season(2, 2032, 2.5), {{true, AwardKind::PlayerOfYear, 1}}),
        contributing(season(3, 2033, -2.0), Finish::Cws),
    };
    std::vector<RushmoreSeason> bench_champion = seasons;
    bench_champion[2].finish = Finish::Champion;  // a champion but no contributor: no team points
    const RushmoreSelection selection = select_rushmore_faces(bench_champion, kYear, graduated({1, 2, 3}));

    ASSERT_EQ(selection.size(), 3U);  // the nation, conference 1 and program 10, all alike
    for (const auto& [mountain, list] : selection) {
        ASSERT_EQ(ids_of(list), (std::vector<std::int64_t>{1, 2, 3}));
        // The best sums are 10 WAR, 30 honor and 15 team points. Player 1 gets 0.6 * 10/10 + 0.3 *
        // 20/30 + 0.1 * 15/15, which in doubles ends just under 0.9. The comparison is exact, so
        // regrouping the arithmetic can make it fail.
        EXPECT_EQ(list[0].score, 0.8999999999999999);
        EXPECT_EQ(list[1].score, 0.6);
        // Negative WAR adds nothing rather than subtracting, so only the team share of 5/15 is
        // left.
        EXPECT_NEAR(list[2].score, 0.1 * 5.0 / 15.0, 1e-15);
        EXPECT_EQ(list[0].war, 10.0);
        EXPECT_EQ(list[0].honor_points, 20.0);
        EXPECT_EQ(list[0].team_points, 15.0);
        EXPECT_EQ(list[1].team_points, 0.0);
        EXPECT_EQ(list[2].war, -2.0);
        EXPECT_FALSE(is_qualified(list[2]));
        EXPECT_EQ(list[0].seasons, 2U);
        EXPECT_EQ(list[0].first_year, 2031);
        EXPECT_EQ(list[0].last_year, 2032);
    }
    EXPECT_EQ(selection.begin()->first, Scope::national());
    EXPECT_EQ(std::next(selection.begin())->first, Scope::conference(1));
    EXPECT_EQ(selection.rbegin()->first, Scope::program(10));
}

TEST(RushmoreSelection, WhoseCareerIsOver) {
    // A player not marked departed needs four years between the first value and kYear: player 1
    // has 3, player 2 has 4. Player 4 is well past that, but his last year, 2036, lies after 2035.
    RushmorePlayers players;
    players[1] = {kYear - 3, false, kYear};     // still in school
    players[2] = {kYear - 4, false, kYear};     // four years on: through
    players[3] = {kYear - 1, true, kYear - 1};  // left early
    players[4] = {kYear - 9, true, kYear + 1};  // has a later season
    players[5] = {std::numeric_limits<std::int64_t>::min(), false, kYear};
    const std::vector<RushmoreSeason> seasons = {
        season(1, kYear, 1.0),     season(2, kYear, 1.0), season(3, kYear - 1, 1.0), season(4, kYear, 1.0),
        season(4, kYear + 1, 1.0), season(5, kYear, 1.0), season(6, kYear, 1.0)};  // player 6 is not loaded
    const RushmoreSelection selection = select_rushmore_faces(seasons, kYear, players);
    EXPECT_EQ(ids_of(selection.at(Scope::national())), (std::vector<std::int64_t>{2, 3, 5}));

    // A departed player counts from his last season on, never before it, not even with earlier seasons.
    EXPECT_TRUE(select_rushmore_faces(seasons, kYear - 2, players).empty());
    EXPECT_EQ(ids_of(select_rushmore_faces(seasons, kYear - 1, players).at(Scope::national())),
              (std::vector<std::int64_t>{3}));

    // Years at the edge of the 64-bit range neither wrap nor admit anyone they should not.
    RushmorePlayers edge;
    // The gap between this first value and the year min + 2 does not fit in 64 bits, and signed
    // overflow is undefined, so the check has to avoid a plain subtraction. Once departed is set
    // the gap no longer matters: the last year, min + 1, is not after the given year.
    edge[7] = {std::numeric_limits<std::int64_t>::max(), false, std::numeric_limits<std::int64_t>::min() + 1};
    const RushmoreSeason early = season(7, std::numeric_limits<std::int64_t>::min() + 1, 1.0);
    EXPECT_TRUE(select_rushmore_faces({&early, 1}, std::numeric_limits<std::int64_t>::min() + 2, edge).empty());
    edge[7].departed = true;
    EXPECT_EQ(select_rushmore_faces({&early, 1}, std::numeric_limits<std::int64_t>::min() + 2, edge).size(), 3U);
}

TEST(RushmoreSelection, PointsCountOnlyWhereTheRulesSay) {
    const std::vector<RushmoreSeason> seasons = {
        // A champion with 99 plate appearances and 44 outs: award points, no finish points.
        with_awards(season(1, 2031, 1.0), {{false, AwardKind::AllAmerican, 2}, {true, AwardKind::AllConference, 1}}),
        // First in his conference as champion: 11 finish points.
        contributing(season(2, 2031, 1.0), Finish::Champion, true),
    };
    std::vector<RushmoreSeason> champion_without_contribution = seasons;
    champion_without_contribution[0].finish = Finish::Champion;
    champion_without_contribution[0].conference_first = true;
    const auto list =
        select_rushmore_faces(champion_without_contribution, kYear, graduated({1, 2})).at(Scope::national());
    ASSERT_EQ(list.size(), 2U);
    // Equal WAR gives both players 0.6. Honours add 0.3 for player 1 and finish points add 0.1 for
    // player 2, so about 0.9 stands above 0.7.
    EXPECT_EQ(list[0].player_id, 1);
    EXPECT_EQ(list[0].honor_points, 6.0);  // a conference All-American of team 2 is 4, a national All-Conference 2
    EXPECT_EQ(list[0].team_points, 0.0);
    EXPECT_EQ(list[1].team_points, 11.0);
}

TEST(RushmoreSelection, NoScoreWithoutPositiveValuesAndNoNaN) {
    // No WAR is above zero, so there is no best value to divide by and each score is zero. Ids
    // then decide, and player 4 leads despite his -1.0 WAR.
    const std::vector<RushmoreSeason> flat = {season(9, 2031, 0.0), season(4, 2031, -1.0), season(6, 2031, -0.0)};
    const auto list = select_rushmore_faces(flat, kYear, graduated({4, 6, 9})).at(Scope::national());
    EXPECT_EQ(ids_of(list), (std::vector<std::int64_t>{4, 6, 9}));
    // -0.0 compares equal to 0.0, so the sign bit is read to rule it out.
    for (const RushmoreCandidate& c : list) EXPECT_EQ(std::signbit(c.score), false);

    const double inf = std::numeric_limits<double>::infinity();
    // The WAR sums are NaN, infinity and 4. Plain division by the best would give player 2
    // infinity / infinity, which is NaN; player 3 gets 4 / infinity = 0, and a NaN sum scores 0
    // too, which leaves players 1 and 3 to their ids.
    const std::vector<RushmoreSeason> odd = {season(1, 2031, NAN), season(1, 2032, 1.0), season(2, 2031, inf),
                                             season(2, 2032, 1.0), season(3, 2031, 2.0), season(3, 2032, 2.0)};
    const auto scored = select_rushmore_faces(odd, kYear, graduated({1, 2, 3})).at(Scope::national());
    ASSERT_EQ(ids_of(scored), (std::vector<std::int64_t>{2, 1, 3}));
    EXPECT_EQ(scored[0].score, 0.6);  // an infinite sum has the whole share, not NaN
    EXPECT_EQ(scored[1].score, 0.0);
    EXPECT_EQ(scored[2].score, 0.0);
    EXPECT_FALSE(is_qualified(scored[1]));  // NaN WAR
    EXPECT_TRUE(std::isnan(scored[1].war));
}

TEST(RushmoreSelection, QualifiedNeedsTwoSeasonsAndThreeWins) {
    RushmoreCandidate c;
    c.seasons = 1;
    c.war = 9.0;
    EXPECT_FALSE(is_qualified(c));
    c.seasons = 2;
    c.war = 3.0;
    EXPECT_TRUE(is_qualified(c));
    // The largest double below 3.0 fails, so the limit has no rounding tolerance.
    c.war = std::nextafter(3.0, 0.0);
    EXPECT_FALSE(is_qualified(c));
}

TEST(RushmoreSelection, MountainsOfEachSeasonAndTheLatestProgram) {
    // Given out of order: the latest year's two programs leave the higher program id.
    const std::vector<RushmoreSeason> seasons = {season(1, 2032, 2.0, 30, 5), season(1, 2031, 3.0, 12, 2),
                                                 season(1, 2032, 1.0, 12, 2), season(2, 2031, 4.0, 12, 2)};
    const RushmoreSelection selection = select_rushmore_faces(seasons, kYear, graduated({1, 2}));
    std::vector<Scope> mountains;
    for (const auto& [mountain, list] : selection) mountains.push_back(mountain);
    EXPECT_EQ(mountains, (std::vector<Scope>{Scope::national(), Scope::conference(2), Scope::conference(5),
                                             Scope::program(12), Scope::program(30)}));
    const RushmoreCandidate& national = selection.at(Scope::national()).front();
    EXPECT_EQ(national.player_id, 1);
    // Seasons are counted by row, not by year: 2032 appears twice for player 1, once for each
    // program.
    EXPECT_EQ(national.seasons, 3U);
    EXPECT_EQ(national.last_year, 2032);
    EXPECT_EQ(national.last_program_id, 30);
    const RushmoreCandidate& at_12 = selection.at(Scope::program(12)).front();  // tied with player 2: lower id
    EXPECT_EQ(at_12.player_id, 1);
    EXPECT_EQ(at_12.seasons, 2U);
    EXPECT_EQ(at_12.war, 4.0);
    // On a program's mountain the last program comes from that mountain's seasons, so the move to
    // 30 does not show here.
    EXPECT_EQ(at_12.last_program_id, 12);
    EXPECT_EQ(selection.at(Scope::program(30)).size(), 1U);
}

TEST(RushmoreSelection, OneMountainRankedAloneMatchesTheWholeRanking) {
    RushmoreCareers careers;
    careers.players = graduated({1, 2, 3, 4});
    careers.seasons = {contributing(season(1, 2031, 3.0, 12, 2), Finish::Regional), season(1, 2032, 2.0, 30, 5),
                       with_awards(season(2, 2031, 1.0, 30, 5), {{true, AwardKind::GoldGlove, 1}}),
                       contributing(season(3, 2033, 4.0, 12, 2), Finish::Finals, true), season(4, 2034, 0.5, 40, 2)};
    const RushmoreSelection all = select_rushmore_faces(careers.seasons, kYear, careers.players);
    for (const Scope scope : {Scope::national(), Scope::conference(2), Scope::conference(5), Scope::program(12),
                              Scope::program(30), Scope::program(40)}) {
        // Each mountain is measured by its own best: at program 40 player 4 stands alone, so his
        // 0.5 WAR earns the whole share, while nationally it is set against player 1's 5.0.
        EXPECT_EQ(rank_scope_candidates(careers, kYear, scope), all.at(scope));
    }
    // An id on the national kind is ignored. A mountain without seasons, or a call without a year,
    // yields an empty list.
    EXPECT_EQ(rank_scope_candidates(careers, kYear, Scope{ScopeKind::National, 7}), all.at(Scope::national()));
    EXPECT_TRUE(rank_scope_candidates(careers, kYear, Scope::program(99)).empty());
    EXPECT_TRUE(rank_scope_candidates(careers, std::nullopt, Scope::national()).empty());
    EXPECT_TRUE(select_rushmore_faces({}, kYear, careers.players).empty());
}

}  // namespace
}  // namespace bt
