#include "engine/preview/season_projection.hpp"

#include <cmath>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/preview/win_probability.hpp"
#include "tests/engine/preview/projection_league.hpp"
#include "tests/support/rng_streams.hpp"

namespace bt {
namespace {

using test::round_robin_league;
using test::SmallLeague;

Rules rules_with(std::uint64_t field, ConferenceTournaments tournaments, bool automatic_bids) {
    Rules rules;
    rules.field = field;
    rules.conference_tournaments = tournaments;
    rules.automatic_bids = automatic_bids;
    return rules;
}

std::vector<SeasonProjection> project(const SmallLeague& league, const Rules& rules, std::uint64_t seed = 7) {
    Rng rng = derive_stream(seed, 0x94E71000, 2031);
    return project_season(league.teams, league.games, rules, rng);
}

template <typename Field>
double total(const std::vector<SeasonProjection>& projections, Field field) {
    double sum = 0.0;
    for (const SeasonProjection& p : projections) sum += p.*field;
    return sum;
}

TEST(WinProbability, TheFirstNamedTeamsEdge) {
    EXPECT_NEAR(win_probability(50, 50), 0.534943, 5e-7);
    EXPECT_NEAR(win_probability(60, 50), 0.912136, 5e-7);
    EXPECT_NEAR(win_probability(50, 60), 1.0 / (1.0 + std::exp(2.06)), 1e-15);
}

TEST(PlayBracket, OneDrawPerGameAndTheFirstNamedWinsBelowItsChance) {
    const std::vector<double> powers{50, 50};
    const std::vector<std::int64_t> pair{0, 1};
    Rng low = test::stream_with_outputs(0, 0);  // u = 0: below any chance
    EXPECT_EQ(play_bracket(BracketFormat::Single, pair, powers, low), 0);
    Rng high = test::stream_with_outputs(0xFFFFFFFF, 0);  // u just under 1
    EXPECT_EQ(play_bracket(BracketFormat::Single, pair, powers, high), 1);
    EXPECT_EQ(high.state, [] {
        Rng r = test::stream_with_outputs(0xFFFFFFFF, 0);
        test::skip(r, 1);
        return r.state;
    }());

    // A team far stronger than the other three wins slots 1, 4 and 6: six games, six draws.
    const std::vector<double> four{400, 0, 0, 0};
    const std::vector<std::int64_t> seeds{0, 1, 2, 3};
    Rng rng = derive_stream(5, 1);
    Rng expected = rng;
    test::skip(expected, 6);
    EXPECT_EQ(play_bracket(BracketFormat::DoubleElim, seeds, four, rng), 0);
    EXPECT_EQ(rng.state, expected.state);

    // A best-of-three won twice by the strong team is two games.
    const std::vector<std::int64_t> series{1, 0};
    Rng two = derive_stream(5, 2);
    Rng after_two = two;
    test::skip(after_two, 2);
    EXPECT_EQ(play_bracket(BracketFormat::Series, series, four, two), 0);
    EXPECT_EQ(two.state, after_two.state);
}

TEST(ProjectSeason, SameInputsSameProjectionAnotherStreamAnother) {
    const SmallLeague league = round_robin_league({10, 10, 10, 10, 10, 10, 10}, false);
    const Rules rules;
    const auto first = project(league, rules);
    EXPECT_EQ(project(league, rules), first);
    EXPECT_NE(project(league, rules, 8), first);
}

// The stream's draws and the sums in their fixed order give these exact counts; a change that moves
// them changes every save's projection, and its commit says so.
TEST(ProjectSeason, PinnedProjection) {
    SmallLeague league = round_robin_league({10, 10, 10, 10, 10, 10, 10}, false);
    for (std::size_t t = 0; t < league.teams.size(); ++t)
        league.teams[t].power = 40.0 + static_cast<double>((t * 7) % 20);
    Rng rng = derive_stream(2031, 0x94E71000, 2031);
    const auto p = project_season(league.teams, league.games, Rules{}, rng);
    const SeasonProjection& team = p[39];  // power 53
    EXPECT_EQ(team.wins, 5.164);
    EXPECT_EQ(team.conf_place, 5.108);
    EXPECT_EQ(team.conf_title, 0.056);
    EXPECT_EQ(team.conf_tournament, 0.022);
    EXPECT_EQ(team.field, 0.998);
    EXPECT_EQ(team.national_seed, 0.12);
    EXPECT_EQ(team.super_regional, 0.243);
    EXPECT_EQ(team.cws, 0.068);
    EXPECT_EQ(team.champion, 0.001);
    EXPECT_EQ(p[0].wins, 1.756);
    EXPECT_EQ(p[13].conf_title, 0.017);
}

TEST(ProjectSeason, EveryGamePlayedGivesTheRealStandings) {
    // Conferences of 3, 9, 10 and five of 4: eight champions for a field of eight.
    SmallLeague league = round_robin_league({3, 9, 10, 4, 4, 4, 4, 4}, true);
    const auto p = project(league, rules_with(8, ConferenceTournaments::Standard, true));
    for (const auto& conference : league.conferences) {
        for (std::size_t place = 0; place < conference.size(); ++place) {
            const SeasonProjection& team = p[conference[place]];
            const auto games = static_cast<double>(conference.size() - 1);
            const auto wins = games - static_cast<double>(place);
            EXPECT_EQ(team.wins, wins);
            EXPECT_EQ(team.losses, games - wins);
            EXPECT_EQ(team.conf_wins, wins);
            EXPECT_EQ(team.conf_losses, games - wins);
            EXPECT_EQ(team.conf_place, static_cast<double>(place + 1));
            EXPECT_EQ(team.conf_title, place == 0 ? 1.0 : 0.0);
            ASSERT_EQ(team.win_counts.size(), 10U);  // 0 to 9, the most games of any team
            for (std::size_t k = 0; k < team.win_counts.size(); ++k) {
                EXPECT_EQ(team.win_counts[k], static_cast<double>(k) == wins ? 1.0 : 0.0);
            }
        }
    }

    // Three teams play no tournament: the first takes the bid. Nine play one pool of the first four,
    // ten two pools of the first eight; one of each conference goes to the field.
    const auto tournament_winners = [&](std::size_t c) {
        std::vector<bool> won;
        double sum = 0.0;
        double field = 0.0;
        for (const std::size_t t : league.conferences[c]) {
            won.push_back(p[t].conf_tournament > 0.0);
            sum += p[t].conf_tournament;
            field += p[t].field;
        }
        EXPECT_NEAR(field, 1.0, 1e-12) << "conference " << c;
        EXPECT_NEAR(sum, c == 0 ? 0.0 : 1.0, 1e-12) << "conference " << c;
        return won;
    };
    EXPECT_EQ(tournament_winners(0), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(p[league.conferences[0][0]].field, 1.0);
    EXPECT_EQ(tournament_winners(1), (std::vector<bool>{true, true, true, true, false, false, false, false, false}));
    EXPECT_EQ(tournament_winners(2), (std::vector<bool>{true, true, true, true, true, true, true, true, false, false}));
    EXPECT_EQ(tournament_winners(3), (std::vector<bool>{true, true, true, true}));

    // A field of eight: all of it plays the cws, every team of it is a seed, no super regionals.
    for (const SeasonProjection& team : p) {
        EXPECT_EQ(team.cws, team.field);
        EXPECT_EQ(team.national_seed, team.field);
        EXPECT_EQ(team.super_regional, 0.0);
    }
    EXPECT_NEAR(total(p, &SeasonProjection::champion), 1.0, 1e-12);
}

TEST(ProjectSeason, WithoutTournamentsEachFirstPlaceTakesItsBid) {
    const SmallLeague league = round_robin_league({3, 9, 10, 4, 4, 4, 4, 4}, true);
    const auto p = project(league, rules_with(8, ConferenceTournaments::None, true));
    for (const auto& conference : league.conferences) {
        for (std::size_t place = 0; place < conference.size(); ++place) {
            EXPECT_EQ(p[conference[place]].conf_tournament, 0.0);
            EXPECT_EQ(p[conference[place]].field, place == 0 ? 1.0 : 0.0);
        }
    }
}

TEST(ProjectSeason, WithoutBidsTheFieldIsFixedByAFixedRpi) {
    // Every game played: the RPI is the same in every trial, so the field is too.
    const SmallLeague league = round_robin_league({3, 9, 10, 4, 4, 4, 4, 4}, true);
    const auto p = project(league, rules_with(8, ConferenceTournaments::Standard, false));
    for (const SeasonProjection& team : p) EXPECT_TRUE(team.field == 0.0 || team.field == 1.0);
    EXPECT_NEAR(total(p, &SeasonProjection::field), 8.0, 1e-12);
    EXPECT_NEAR(total(p, &SeasonProjection::conf_tournament), 7.0, 1e-12);  // the three-team conference plays none
}

TEST(ProjectSeason, RoundsByFieldSize) {
    const SmallLeague league = round_robin_league({10, 10, 10, 10, 10, 10, 10}, false);
    const struct {
        std::uint64_t field;
        double seeds;
        double supers;
    } cases[] = {{64, 16, 16}, {32, 8, 0}, {16, 8, 16}, {8, 8, 0}};
    for (const auto& c : cases) {
        const auto p = project(league, rules_with(c.field, ConferenceTournaments::Standard, true));
        EXPECT_NEAR(total(p, &SeasonProjection::field), static_cast<double>(c.field), 1e-9) << c.field;
        EXPECT_NEAR(total(p, &SeasonProjection::national_seed), c.seeds, 1e-9) << c.field;
        EXPECT_NEAR(total(p, &SeasonProjection::super_regional), c.supers, 1e-9) << c.field;
        EXPECT_NEAR(total(p, &SeasonProjection::cws), 8.0, 1e-9) << c.field;
        EXPECT_NEAR(total(p, &SeasonProjection::champion), 1.0, 1e-9) << c.field;
        EXPECT_NEAR(total(p, &SeasonProjection::conf_tournament), 7.0, 1e-9) << c.field;
        EXPECT_GE(total(p, &SeasonProjection::conf_title), 7.0) << c.field;  // a shared title counts for each
        for (const SeasonProjection& team : p) {
            if (c.field == 16) {
                EXPECT_EQ(team.super_regional, team.field);
            }
            if (c.field == 8) {
                EXPECT_EQ(team.cws, team.field);
            }
            EXPECT_LE(team.champion, team.cws);
            EXPECT_LE(team.cws, team.field);
            EXPECT_LE(team.national_seed, team.field);
            EXPECT_NEAR(std::accumulate(team.win_counts.begin(), team.win_counts.end(), 0.0), 1.0, 1e-9);
            EXPECT_NEAR(team.wins + team.losses, 9.0, 1e-9);
        }
    }
}

TEST(ProjectSeason, AFieldLargerThanTheLeagueIsNotPlayed) {
    const SmallLeague league = round_robin_league({10, 10}, false);
    const auto p = project(league, rules_with(64, ConferenceTournaments::Standard, true));
    EXPECT_EQ(total(p, &SeasonProjection::field), 0.0);
    EXPECT_EQ(total(p, &SeasonProjection::champion), 0.0);
    EXPECT_NEAR(total(p, &SeasonProjection::conf_tournament), 2.0, 1e-12);
}

TEST(ProjectSeason, TiedLeadersShareTheTitleAndPlaceByTheNextKeys) {
    // Conference 1: teams 0 and 1 split two games and beat 2 and 3, so both are 3-1 in conference;
    // team 1 also beats team 4 outside it, so it places first.
    std::vector<ProjectionTeam> teams;
    for (std::int64_t i = 0; i < 5; ++i) teams.push_back({10 + i, i < 4 ? 1 : 2, 50.0});
    const auto won = [](std::size_t winner, std::size_t loser, bool conference) {
        return ProjectionGame{winner, loser, ProjectionResult::HomeWon, conference};
    };
    std::vector<ProjectionGame> games{won(0, 1, true), won(1, 0, true), won(0, 2, true), won(0, 3, true),
                                      won(1, 2, true), won(1, 3, true), won(2, 3, true), won(1, 4, false)};
    Rng rng = derive_stream(3, 1);
    const auto p = project_season(teams, games, rules_with(8, ConferenceTournaments::None, true), rng);
    EXPECT_EQ(p[0].conf_title, 1.0);
    EXPECT_EQ(p[1].conf_title, 1.0);
    EXPECT_EQ(p[2].conf_title, 0.0);
    EXPECT_EQ(p[1].conf_place, 1.0);
    EXPECT_EQ(p[0].conf_place, 2.0);
    // Team 4 plays once; a field of eight cannot be filled by five teams.
    EXPECT_EQ(p[4].win_counts, (std::vector<double>{1.0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p[4].conf_place, 1.0);
    EXPECT_EQ(total(p, &SeasonProjection::field), 0.0);
}

TEST(ProjectSeason, LevelRecordsPlaceByRpiBeforeTheLowerIndex) {
    // Teams 0 and 1 (conference 1) are both 1-1 without conference games. Team 0 beat team 2, which
    // lost its other game; team 1 beat team 4, which won its other two: team 1's opponents are
    // better, so its RPI and its place are.
    std::vector<ProjectionTeam> teams;
    for (std::int64_t i = 0; i < 6; ++i) teams.push_back({20 + i, i < 2 ? 1 : 2, 50.0});
    const auto won = [](std::size_t winner, std::size_t loser) {
        return ProjectionGame{loser, winner, ProjectionResult::AwayWon, false};
    };
    const std::vector<ProjectionGame> games{won(0, 2), won(3, 0), won(1, 4), won(3, 1),
                                            won(5, 2), won(4, 5), won(4, 5)};
    Rng rng = derive_stream(3, 2);
    const auto p = project_season(teams, games, rules_with(8, ConferenceTournaments::None, true), rng);
    EXPECT_EQ(p[1].conf_place, 1.0);
    EXPECT_EQ(p[0].conf_place, 2.0);
    EXPECT_EQ(p[0].conf_title, 1.0);  // level at 0 conference percentage
    EXPECT_EQ(p[1].conf_title, 1.0);
}

TEST(ProjectSeason, OpenGamesFollowTheWinProbability) {
    // Ten points of power at home: 0.912 of 1000 trials, within a few standard deviations.
    const std::vector<ProjectionTeam> teams{{1, 1, 60.0}, {2, 1, 50.0}};
    const std::vector<ProjectionGame> games{{0, 1, ProjectionResult::Open, true}};
    Rng rng = derive_stream(11, 0x94E71000, 2030);
    const auto p = project_season(teams, games, Rules{}, rng);
    EXPECT_NEAR(p[0].wins, 0.912, 0.03);
    EXPECT_NEAR(p[0].wins + p[1].wins, 1.0, 1e-12);
    EXPECT_EQ(p[0].win_counts[1], p[0].wins);
    EXPECT_EQ(p[1].losses, p[0].wins);
}

TEST(ProjectSeason, EmptyScheduleAndBadIndexes) {
    const std::vector<ProjectionTeam> teams{{1, 1, 50.0}};
    Rng rng = derive_stream(1, 1);
    const auto p = project_season(teams, {}, Rules{}, rng);
    ASSERT_EQ(p.size(), 1U);
    EXPECT_EQ(p[0].win_counts, (std::vector<double>{1.0}));
    EXPECT_EQ(p[0].conf_place, 1.0);
    EXPECT_EQ(p[0].conf_title, 1.0);

    const std::vector<ProjectionGame> games{{0, 1, ProjectionResult::Open, false}};
    EXPECT_EQ(test::fatal_message([&] { project_season(teams, games, Rules{}, rng); }), "index out of range");
}

TEST(SeasonProjectionJson, KeysInOrder) {
    SeasonProjection p;
    p.wins = 30.5;
    p.win_counts = {0.25, 0.75};
    p.champion = 0.001;
    EXPECT_EQ(write_season_projection(p).dump(),
              "{\"wins\":30.5,\"losses\":0.0,\"conf_wins\":0.0,\"conf_losses\":0.0,\"conf_place\":0.0,"
              "\"win_counts\":[0.25,0.75],\"conf_title\":0.0,\"conf_tournament\":0.0,\"field\":0.0,"
              "\"national_seed\":0.0,\"super_regional\":0.0,\"cws\":0.0,\"champion\":0.001}");
}

}  // namespace
}  // namespace bt
