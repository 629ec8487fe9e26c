/*
 * Plays postseasons day by day on made-up leagues and checks which brackets appear, when, and with
 * whom. Starting the postseason creates the conference tournaments, or the national field at once
 * when there are none. After that each day played records champions and opens what follows:
 * conference finals, the national stages, the final series. The stronger program wins the games
 * the test support plays, so seeds and champions can be predicted. Other tests check that repeated
 * passes change nothing, that nothing moves outside the postseason phase, and that a refused step
 * leaves no trace.
 */
#include "app/season/postseason_progress.hpp"

#include <algorithm>
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "app/db/migrations.hpp"
#include "app/game/bracket_readers.hpp"
#include "app/game/game_row.hpp"
#include "app/game/rules_store.hpp"
#include "app/season/postseason_brackets.hpp"
#include "app/season/season_records.hpp"
#include "engine/postseason/seeding.hpp"
#include "support/app_error.hpp"
#include "support/postseason_league.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {

using test::kLeagueYear;

// One row of a bracket's schedule as stored. The fields stand in the order of the columns that
// games() selects, because it fills them by position.
struct BracketGame {
    std::int64_t day;
    std::int64_t slot;
    std::int64_t home;
    std::int64_t away;
    bool played;
};

// Holds a save with no league until make() is called. Tests that loop over cases assign a new
// connection to conn first and then call make() again, which also replaces the league.
class PostseasonTest : public ::testing::Test {
protected:
    test::TempHome home;
    db::Connection conn = test::save_at_version(home.path() / "postseason.db", db::kSchemaVersion);
    test::League league;

    // Stores the rules before anything reads them and ends with a fully played regular season, the
    // state from which start() works.
    void make(const std::vector<int>& sizes, Rules rules) {
        league = test::insert_league(conn, sizes);
        store_rules(conn, rules);
        test::play_regular_season(conn, league);
    }

    // Sets the size of the national field and the kind of conference tournament; the other rules
    // keep their defaults.
    static Rules rules(std::uint64_t field, ConferenceTournaments tournaments = ConferenceTournaments::Standard) {
        Rules r;
        r.field = field;
        r.conference_tournaments = tournaments;
        return r;
    }

    void start() { start_postseason(conn, kLeagueYear); }
    // Loads the game row afresh on each call, so a phase set by the test just before takes effect.
    void advance() { advance_postseason(conn, load_game_row(conn)); }

    std::vector<Bracket> brackets() { return load_year_brackets(conn, kLeagueYear); }
    std::vector<Bracket> brackets(std::string_view stage) {
        std::vector<Bracket> out;
        for (Bracket& b : brackets()) {
            if (b.stage == stage) out.push_back(std::move(b));
        }
        return out;
    }
    // Null when there is no such bracket, which the loops below use to wait for one to appear.
    std::optional<Bracket> find(std::string_view stage, std::int64_t number) {
        for (Bracket& b : brackets()) {
            if (b.stage == stage && b.number == number) return std::move(b);
        }
        return std::nullopt;
    }
    std::vector<std::int64_t> seeds(std::int64_t bracket_id) { return load_bracket_team_ids(conn, bracket_id); }
    std::vector<BracketGame> games(std::int64_t bracket_id) {
        std::vector<BracketGame> out;
        // Sorted by slot, so index 0 is slot 1 in the checks that follow.
        for (const auto& row : conn.query("SELECT day, slot, home_id, away_id, home_runs IS NOT NULL FROM games "
                                          "WHERE bracket_id = ?1 ORDER BY slot",
                                          bracket_id)) {
            const auto [day, slot, h, a, played] =
                row.as<std::int64_t, std::int64_t, std::int64_t, std::int64_t, bool>();
            out.push_back({day, slot, h, a, played});
        }
        return out;
    }
    // Counts the whole year, regular season included, so 0 means that nothing at all is left to
    // play.
    std::int64_t unplayed() {
        return conn.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE year = ?1 AND home_runs IS NULL",
                                              kLeagueYear);
    }
    // The final is left out because it follows the cws, whose brackets would already be there.
    bool national_started() {
        return !brackets("regional").empty() || !brackets("super").empty() || !brackets("cws").empty();
    }
};

// Places count from 1, as seeds do: places 1, 4, 5 and 8 take indexes 0, 3, 4 and 7. A place must
// lie within the list, since nothing checks it.
std::vector<std::int64_t> pick(const std::vector<std::int64_t>& order, std::initializer_list<std::size_t> places) {
    std::vector<std::int64_t> out;
    for (const std::size_t p : places) out.push_back(order[p - 1]);
    return out;
}

// The size of a conference sets its tournament: twelve programs give two pools of four from the
// best eight, nine give one pool of the best four, and three give none.
TEST_F(PostseasonTest, StandardTournamentsByConferenceSize) {
    make({12, 9, 3}, rules(8));
    start();
    const auto all = brackets();
    ASSERT_EQ(all.size(), 3U);
    const auto c1 = league.by_strength(0);
    const auto c2 = league.by_strength(1);
    const struct {
        // The two pools share out the eight seeds so that each place pair adds up evenly: 1 and 8,
        // 4 and 5 in one, 2 and 7, 3 and 6 in the other.
        std::int64_t number;
        std::vector<std::int64_t> seeds;
    } expected[] = {{11, pick(c1, {1, 4, 5, 8})}, {12, pick(c1, {2, 3, 6, 7})}, {21, pick(c2, {1, 2, 3, 4})}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(expected[i].number);
        EXPECT_EQ(all[i].stage, "conference");
        EXPECT_EQ(all[i].number, expected[i].number);
        EXPECT_EQ(all[i].format, BracketFormat::DoubleElim);
        EXPECT_EQ(all[i].first_day, 99);
        EXPECT_EQ(all[i].champion_id, std::nullopt);
        const auto& s = expected[i].seeds;
        EXPECT_EQ(seeds(all[i].id), s);
        const auto g = games(all[i].id);
        ASSERT_EQ(g.size(), 2U);
        EXPECT_EQ(g[0].day, 99);
        EXPECT_EQ(g[1].day, 99);
        // Both opening games fall on the first day: first seed against fourth and second against
        // third, with the better seed at home.
        EXPECT_EQ((std::vector{g[0].home, g[0].away, g[1].home, g[1].away}), (std::vector{s[0], s[3], s[1], s[2]}));
    }
    EXPECT_FALSE(national_started());
}

// Under this rule even twelve programs get a single pool of the best four, so its winner is the
// conference champion and no final is needed.
TEST_F(PostseasonTest, FourTeamTournamentsHaveNoFinal) {
    make({12, 4, 3}, rules(8, ConferenceTournaments::FourTeam));
    start();
    const auto all = brackets();
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0].number, 11);
    EXPECT_EQ(seeds(all[0].id), pick(league.by_strength(0), {1, 2, 3, 4}));
    EXPECT_EQ(all[1].number, 21);
    EXPECT_EQ(seeds(all[1].id), league.by_strength(1));
    test::play_out(conn);
    EXPECT_EQ(brackets("conference").size(), 2U);  // no final numbered 10
    EXPECT_EQ(brackets("final").size(), 1U);
}

// With no tournaments to wait for, start() itself selects the field. A field of eight skips the
// regionals and supers and goes straight into the two cws brackets.
TEST_F(PostseasonTest, WithoutTournamentsStartSelectsTheField) {
    make({10, 10, 6}, rules(8, ConferenceTournaments::None));
    start();
    EXPECT_TRUE(brackets("conference").empty());
    const auto cws = brackets("cws");
    ASSERT_EQ(cws.size(), 2U);
    std::vector<std::int64_t> field;
    for (const Bracket& b : cws) {
        EXPECT_EQ(b.first_day, 99);  // the last regular-season game was on day 97
        const auto s = seeds(b.id);
        field.insert(field.end(), s.begin(), s.end());
        const auto g = games(b.id);
        ASSERT_EQ(g.size(), 2U);
        EXPECT_EQ(g[0].day, 99);
        EXPECT_EQ(g[0].home, s[0]);
    }
    // Every conference's regular-season champion is in the field.
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_NE(std::find(field.begin(), field.end(), league.by_strength(c).front()), field.end()) << c;
    }
    std::sort(field.begin(), field.end());
    // Once the list is sorted, a program seeded twice would stand next to itself.
    EXPECT_EQ(std::adjacent_find(field.begin(), field.end()), field.end());
}

// With automatic bids the conference leaders are in the field whatever their RPI; without them the
// field is the best RPI alone.
TEST_F(PostseasonTest, AutomaticBidsOnAndOff) {
    for (const bool bids_on : {true, false}) {
        SCOPED_TRACE(bids_on);
        // Both cases live in the same directory, so each needs its own file name to begin from an
        // empty save.
        conn = test::save_at_version(home.path() / (bids_on ? "bids.db" : "nobids.db"), db::kSchemaVersion);
        Rules r = rules(8, ConferenceTournaments::None);
        r.automatic_bids = bids_on;
        make({10, 10, 6, 4}, r);
        // Computed before start(), from the regular season alone, which are the same results the
        // selection will see.
        const RpiMap rpi = compute_rpi(load_season_records(conn, kLeagueYear).results);
        std::vector<std::int64_t> bids;
        for (std::size_t c = 0; c < 4; ++c) bids.push_back(league.by_strength(c).front());
        std::sort(bids.begin(), bids.end());
        // With bids on, the four leaders are in and four more places go by RPI. With bids off, the
        // list of bids is empty and all eight places go by RPI.
        const auto expected =
            pair_seeds(NationalStage::Cws, order_seeds(bids_on ? bids : std::vector<std::int64_t>{}, rpi, 8));
        start();
        const auto cws = brackets("cws");
        ASSERT_EQ(cws.size(), 2U);
        EXPECT_EQ(seeds(cws[0].id), expected[0].teams);
        EXPECT_EQ(seeds(cws[1].id), expected[1].teams);
    }
}

TEST_F(PostseasonTest, ConferenceFinalTheDayAfterTheLastGame) {
    make({10, 4}, rules(8));
    start();
    // The top seeds win everything: both pools end with slot 6 on day 102.
    while (!find("conference", 10)) ASSERT_GE(test::play_next_day(conn), 0);
    // The final is already scheduled though not played, and this reader counts it. Pool games end
    // on day 102, so a conference final follows without the free day that the national stages get.
    EXPECT_EQ(load_last_game_day(conn, kLeagueYear), 103);
    const Bracket final_bracket = *find("conference", 10);
    const Bracket pool1 = *find("conference", 11);
    const Bracket pool2 = *find("conference", 12);
    EXPECT_EQ(final_bracket.format, BracketFormat::Single);
    EXPECT_EQ(final_bracket.first_day, 103);
    // The winner of pool 11 is the first seed of the final and so its home team.
    EXPECT_EQ(seeds(final_bracket.id), (std::vector{*pool1.champion_id, *pool2.champion_id}));
    const auto g = games(final_bracket.id);
    ASSERT_EQ(g.size(), 1U);
    EXPECT_EQ(g[0].day, 103);
    EXPECT_EQ(g[0].home, *pool1.champion_id);
    EXPECT_EQ(g[0].away, *pool2.champion_id);
}

// Conferences 2 and 3 finish with their single pools while conference 1 still has its final to
// play. That gap is where a field selected too early would show up.
TEST_F(PostseasonTest, FieldWaitsForTheLastConferenceFinal) {
    make({10, 4, 4}, rules(8));
    start();
    bool waited = false;
    for (;;) {
        ASSERT_GE(test::play_next_day(conn), 0);
        const auto final_bracket = find("conference", 10);
        if (final_bracket && !final_bracket->champion_id) {
            EXPECT_TRUE(find("conference", 21)->champion_id.has_value());
            EXPECT_TRUE(find("conference", 31)->champion_id.has_value());
            EXPECT_FALSE(national_started());
            waited = true;
        }
        if (final_bracket && final_bracket->champion_id) break;
    }
    // Without this flag the test would pass even if the final had never been seen undecided and
    // the checks in the loop had never run.
    EXPECT_TRUE(waited);
    // The call that decided the final also selected the field and scheduled its first games.
    const auto cws = brackets("cws");
    ASSERT_EQ(cws.size(), 2U);
    EXPECT_EQ(games(cws[0].id).size(), 2U);
    EXPECT_EQ(games(cws[1].id).size(), 2U);
}

// Plays a whole postseason of each field size on a league of eight ten-program conferences, checking
// after every day that another pass changes nothing.
TEST_F(PostseasonTest, EveryFieldPlaysToOneChampion) {
    // Each conference of ten has two pools and a final, hence 24 conference brackets. The field
    // size decides the rest: 64 gives 16 regionals, then 8 supers; 32 gives 8 regionals whose
    // winners go directly to the cws; 16 starts with 8 supers; 8 starts at the cws.
    const struct {
        std::uint64_t field;
        std::map<std::string, std::size_t> counts;
    } cases[] = {
        {64, {{"conference", 24}, {"regional", 16}, {"super", 8}, {"cws", 2}, {"final", 1}}},
        {32, {{"conference", 24}, {"regional", 8}, {"cws", 2}, {"final", 1}}},
        {16, {{"conference", 24}, {"super", 8}, {"cws", 2}, {"final", 1}}},
        {8, {{"conference", 24}, {"cws", 2}, {"final", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        conn = test::save_at_version(home.path() / ("field" + std::to_string(c.field) + ".db"), db::kSchemaVersion);
        make(std::vector<int>(8, 10), rules(c.field));
        start();
        std::string before = test::dump_postseason(conn);
        advance();
        EXPECT_EQ(test::dump_postseason(conn), before);
        // Playing a day already moves the postseason on, so the extra advance() must find nothing
        // to do. The loop ends when no game is left.
        while (test::play_next_day(conn) >= 0) {
            before = test::dump_postseason(conn);
            advance();
            ASSERT_EQ(test::dump_postseason(conn), before);
        }

        std::map<std::string, std::size_t> counts;
        for (const Bracket& b : brackets()) {
            ++counts[b.stage];
            EXPECT_TRUE(b.champion_id.has_value()) << b.stage << " " << b.number;
        }
        EXPECT_EQ(counts, c.counts);
        for (const std::string stage : {"regional", "super", "cws"}) {
            const auto in_stage = brackets(stage);
            // Numbers run from 1 without gaps, in the order in which the brackets are listed.
            for (std::size_t i = 0; i < in_stage.size(); ++i) EXPECT_EQ(in_stage[i].number, std::int64_t(i) + 1);
        }
        EXPECT_EQ(unplayed(), 0);
        const auto finals = brackets("final");
        ASSERT_EQ(finals.size(), 1U);
        EXPECT_EQ(finals[0].format, BracketFormat::Series);
        EXPECT_EQ(games(finals[0].id).size(), 2U);  // the stronger side sweeps

        // The strongest program of the field wins it all.
        const std::string first_stage = c.field == 64 || c.field == 32 ? "regional" : c.field == 16 ? "super" : "cws";
        // Zero stands for no program yet, so the first seed read is taken without a comparison.
        std::int64_t strongest = 0;
        for (const Bracket& b : brackets(first_stage)) {
            for (const std::int64_t id : seeds(b.id)) {
                if (strongest == 0 || test::strength(id) > test::strength(strongest)) strongest = id;
            }
        }
        EXPECT_EQ(finals[0].champion_id, strongest);

        // Later calls create nothing more.
        before = test::dump_postseason(conn);
        advance();
        // Even starting again is harmless once a champion is known: the brackets already in the
        // save are not created twice.
        start();
        EXPECT_EQ(test::dump_postseason(conn), before);
    }
}

// Days after the bracket's first day, indexed by slot minus 1. A bracket that opens on day 99
// plays slots 1 and 2 that day, slots 3 and 4 on day 100 and slot 6 on day 102.
constexpr std::array<std::int64_t, 7> kDoubleElimOffsets{0, 0, 1, 1, 2, 3, 4};

// The day after the last game of a stage is free; the next stage opens the day after that.
TEST_F(PostseasonTest, StagesFollowTheCalendar) {
    make(std::vector<int>(8, 10), rules(64));
    start();
    test::play_out(conn);
    std::int64_t previous_last_day = 0;
    for (const std::string stage : {"regional", "super", "cws", "final"}) {
        const auto in_stage = brackets(stage);
        ASSERT_FALSE(in_stage.empty()) << stage;
        const std::int64_t first_id = in_stage.front().id;
        // Finds the last game played before this stage existed. It relies on bracket ids rising as
        // brackets are created, so lower ids belong to earlier stages; regular-season games have
        // no bracket and are included by the null test.
        const auto last_before = conn.query_value<std::int64_t>(
            "SELECT MAX(day) FROM games WHERE year = ?1 AND (bracket_id IS NULL OR bracket_id < ?2)", kLeagueYear,
            first_id);
        // Two days later leaves one free: if the last game was on day 97, the stage opens on day
        // 99.
        for (const Bracket& b : in_stage) EXPECT_EQ(b.first_day, last_before + 2) << stage;
        EXPECT_GT(last_before, previous_last_day);
        previous_last_day = last_before;
        // Double elimination by its table: day offsets 0, 0, 1, 1, 2, 3, 4 for slots 1 to 7.
        for (const Bracket& b : in_stage) {
            for (const BracketGame& g : games(b.id)) {
                // A series has no table: it plays one game a day, so slot 3 would be two days
                // after the first.
                const std::int64_t offset = b.format == BracketFormat::DoubleElim
                                                ? kDoubleElimOffsets[static_cast<std::size_t>(g.slot - 1)]
                                                : g.slot - 1;
                EXPECT_EQ(g.day, b.first_day + offset) << stage << " slot " << g.slot;
            }
        }
    }
}

// The national seeding: the conference champions and the best at-large programs by RPI at the time of
// selection, split into regionals 1-32-33-64, 2-31-34-63, ...
TEST_F(PostseasonTest, RegionalsSeedTheFieldByRpi) {
    make(std::vector<int>(8, 10), rules(64));
    start();
    while (!national_started()) ASSERT_GE(test::play_next_day(conn), 0);
    std::vector<std::int64_t> bids;
    // Every conference here has ten programs and so a final, numbered ten times the conference:
    // 10, 20, up to 80. Its winner is the champion, and each final must be decided before the
    // field is selected.
    for (std::int64_t c = 1; c <= 8; ++c) bids.push_back(*find("conference", c * 10)->champion_id);
    std::sort(bids.begin(), bids.end());
    // The loop stopped on the day the regionals were created and none of their games has been
    // played, so this RPI rests on the same results as the selection did.
    const RpiMap rpi = compute_rpi(load_season_records(conn, kLeagueYear).results);
    const auto expected = pair_seeds(NationalStage::Regional, order_seeds(bids, rpi, 64));
    const auto regionals = brackets("regional");
    ASSERT_EQ(regionals.size(), expected.size());
    for (std::size_t i = 0; i < regionals.size(); ++i) EXPECT_EQ(seeds(regionals[i].id), expected[i].teams) << i;
}

// The phase in the game row decides whether a pass does anything. Before the postseason no bracket
// may appear, even though the regular season is complete.
TEST_F(PostseasonTest, NothingOutsideThePostseason) {
    make({10, 4}, rules(8));
    test::set_phase(conn, "regular_season");
    advance();
    EXPECT_TRUE(brackets().empty());

    test::set_phase(conn, "postseason");
    start();
    // The first games scored by hand: outside the postseason nobody schedules what follows.
    conn.execute("UPDATE games SET home_runs = 1, away_runs = 0 WHERE year = ?1 AND home_runs IS NULL", kLeagueYear);
    const std::string before = test::dump_postseason(conn);
    // The scored games are waiting for their follow-ups in each of these phases, so any change
    // would come from a pass that ignored the phase.
    for (const char* phase : {"regular_season", "postseason_wrap", "preseason"}) {
        test::set_phase(conn, phase);
        advance();
        EXPECT_EQ(test::dump_postseason(conn), before) << phase;
    }
    test::set_phase(conn, "postseason");
    advance();
    // The same data now moves on, which shows that only the phase was holding it back.
    EXPECT_NE(test::dump_postseason(conn), before);
}

// Two ways to fail: more places than programs with a game played, and a field smaller than the
// eight teams that the last stage takes. In both, start() must leave neither brackets nor games
// behind.
TEST_F(PostseasonTest, ShortFieldIsRefused) {
    const struct {
        std::uint64_t field;
        const char* text;
    } cases[] = {
        {32, "the national field of 32 cannot be filled: only 20 programs have played a game"},
        {4, "a national field of 4 is too small: the last stage needs 8 teams"},
    };
    for (const auto& c : cases) {
        // A new save for each case, named after the field size, so nothing from the first refusal
        // can affect the second.
        conn = test::save_at_version(home.path() / ("short" + std::to_string(c.field) + ".db"), db::kSchemaVersion);
        make({10, 10}, rules(c.field, ConferenceTournaments::None));
        EXPECT_EQ(test::error_text([&] { start(); }), c.text);
        EXPECT_TRUE(brackets().empty());
        EXPECT_EQ(unplayed(), 0);
    }
}

TEST_F(PostseasonTest, ShortFieldAfterTheTournamentsLeavesTheDayAsItWas) {
    make({10, 4, 4}, rules(32));  // 18 programs
    start();
    std::string before;
    std::string error;
    while (error.empty()) {
        // Taken before each day, so when the loop ends it holds the state just before the day that
        // failed.
        before = test::dump_postseason(conn);
        // The error comes only on the day that decides the last conference, because the field is
        // not selected until then.
        error = test::error_text([&] { test::play_next_day(conn); });
    }
    EXPECT_EQ(error, "the national field of 32 cannot be filled: only 18 programs have played a game");
    // The refused step took back its own work: the champions it set and the games it scheduled.
    conn.execute(
        "UPDATE games SET home_runs = NULL, away_runs = NULL WHERE year = ?1 AND day = "
        "(SELECT MAX(day) FROM games WHERE year = ?1 AND home_runs IS NOT NULL)",
        kLeagueYear);
    // The scores of that day do remain, since they were stored before the refused step. They are
    // cleared first, and then the whole postseason must match the earlier dump.
    EXPECT_EQ(test::dump_postseason(conn), before);
}

// Writes a bracket by hand instead of calling start(), with a fixed id of 5 so that the message
// can be compared word for word.
TEST_F(PostseasonTest, DamagedBracketIsReported) {
    make({10, 4}, rules(8));
    conn.execute(
        "INSERT INTO brackets (id, year, stage, number, format, first_day) VALUES (5, ?1, 'conference', 11, "
        "'double_elim', 99)",
        kLeagueYear);
    // One seed short of the four a double elimination needs. Each program id is the same as its
    // seed.
    for (std::int64_t seed = 1; seed <= 3; ++seed) {
        conn.execute("INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (5, ?1, ?1)", seed);
    }
    EXPECT_EQ(test::error_text([&] { advance(); }),
              "save file is damaged: bracket 5: a double_elim bracket needs 4 seeds, not 3");
}

}  // namespace
}  // namespace bt
