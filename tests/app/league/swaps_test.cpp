/*
 * Tests three commands on the user's schedule: swap_slate lists it as slots, swap_options lists
 * the programs that could take over a slot, and swap_opponent makes the trade. A slot is a Tuesday
 * game or a run of weekend games against one opponent, and a later game can name it as well as the
 * first. The fixture lays out a small schedule whose groups of games each bring out a rule. The
 * tests compare short text forms of slates, options and the whole games table, so a stray change
 * to another program's game shows up too.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/world/hometown.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/save_fixture.hpp"
#include "tests/app/league/league_programs.hpp"

namespace bt {
namespace {

using test::FixtureGame;

// The user coaches North State (1, at 40.5, -90.25) in the test save, in the preseason of 2030.
// Programs 4-9 join WC. The user's schedule:
//   week 1: Tuesday (day 1) vs South Tech (2); Friday to Sunday (4-6) vs South Tech, home, home, away
//   week 2: Tuesday (8) vs Central College (3), a conference game; Friday (11, played) to Sunday vs 4
//   week 3: Friday and Saturday (18, 19) vs South Tech, Sunday (20) vs 5
// Other programs in week 1: 3 and 4 meet on Tuesday and all weekend; 5 and 6 on a conference Tuesday;
// 5 plays 6 on Friday and 7 on Saturday; 8 and 9 meet Friday and Saturday, then in conference on Sunday.
struct Swaps : test::SaveFixture {
    // The order of the inserts matters because tests count on the ids: the first game is 1, the
    // three weekend games against 2 are followed at once by the three between 4 and 3, and week 3
    // runs on from week3_friday. A game added inside one of those runs would break the sums.
    Swaps() {
        const std::pair<double, double> places[] = {{40.0, -90.0},  {41.0, -91.0}, {25.0, -80.0},
                                                    {45.0, -100.0}, {30.0, -85.0}, {31.0, -86.0}};
        for (std::int64_t id = 4; id <= 9; ++id) {
            // places begins with program 4, so id 4 reads entry 0 and id 9 the last of the six.
            // Adding programs to the loop needs more entries here.
            const auto [lat, lon] = places[id - 4];
            test::add_league_program(db, {.id = id, .school = fmt::format("School {}", id), .lat = lat, .lon = lon});
        }
        db.execute("UPDATE game SET user_program_id = 1");
        // School 4 is the one program given a ranking here. Power is stored in tenths, so 523 is
        // answered as 52.3.
        db.execute(
            "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, rotation, bullpen) "
            "VALUES (2030, 4, 3, 523, 500, 500, 500, 500)");
        game(1, 2, 1);
        midweek_3v4 = game(3, 4, 1);
        game(5, 6, 1, true);
        friday_vs_2 = game(1, 2, 4);
        saturday_vs_2 = game(1, 2, 5);
        sunday_vs_2 = game(2, 1, 6);
        for (std::int32_t day = 4; day <= 6; ++day) game(4, 3, day);
        game(5, 6, 4);
        game(7, 5, 5);
        game(8, 9, 4);
        game(9, 8, 5);
        // This one conference game is enough to keep 8 and 9 from offering their weekend as a
        // series to trade.
        game(8, 9, 6, true);
        conference_tuesday = game(1, 3, 8, true);
        // The score makes this a played game: it still counts in the slate, but it can't be named
        // for a swap.
        played = test::add_game(db, FixtureGame{.home_id = 1, .away_id = 4, .day = 11, .home_runs = 5, .away_runs = 3});
        game(1, 4, 12);
        game(4, 1, 13);
        week3_friday = game(1, 2, 18);
        game(1, 2, 19);
        game(1, 5, 20);
        // A game against a regular opponent in another stage, which the slate must leave out and a
        // swap must refuse.
        postseason = test::add_game(db, FixtureGame{.home_id = 1, .away_id = 2, .day = 100, .stage = "regional"});
    }

    std::int64_t game(std::int64_t home, std::int64_t away, std::int32_t day, bool conference = false) {
        return test::add_game(db, FixtureGame{.home_id = home, .away_id = away, .day = day, .conference = conference});
    }

    // Every game as "id:home-away", in id order.
    std::vector<std::string> games() {
        std::vector<std::string> out;
        for (const auto& row : db.query("SELECT id, home_id, away_id, day, conference FROM games ORDER BY id")) {
            const auto [id, home, away, day, conference] =
                row.as<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>();
            // The day follows the teams, and a conference game ends in c: game 1 reads 1:1-2@1,
            // and the Tuesday with program 3 ends in 1-3@8c. With both in the text, a swap that
            // moved a game or changed its flag would be seen.
            out.push_back(fmt::format("{}:{}-{}@{}{}", id, home, away, day, conference ? "c" : ""));
        }
        return out;
    }

    std::int64_t midweek_3v4 = 0, friday_vs_2 = 0, saturday_vs_2 = 0, sunday_vs_2 = 0, conference_tuesday = 0,
                 played = 0, week3_friday = 0, postseason = 0;
};

// Each entry as "week midweek? first-game opponent xgames home? conference?".
std::vector<std::string> slate_lines(const OrderedJson& slate) {
    std::vector<std::string> out;
    for (const auto& e : slate) {
        // Flags print only when true, so a single home game on the first Tuesday reads w1 tue g1
        // vs2 x1 home.
        out.push_back(fmt::format("w{}{} g{} vs{} x{}{}{}", e["week"].get<int>(), e["midweek"] ? " tue" : "",
                                  e["game_id"].get<std::int64_t>(), e["opponent"]["program_id"].get<std::int64_t>(),
                                  e["games"].get<int>(), e["home"] ? " home" : "", e["conference"] ? " conf" : ""));
    }
    return out;
}

TEST_F(Swaps, TheSlateGroupsTheRegularSeasonIntoSlots) {
    const OrderedJson slate = test::result_of(ctx, "swap_slate");
    // Week 1's weekend is home, home, away and still makes one home entry of three games. Week 3's
    // weekend has two opponents and splits in two, the second entry starting at the Sunday game,
    // week3_friday + 2. The played game counts among the three of week 2.
    EXPECT_EQ(
        slate_lines(slate),
        (std::vector<std::string>{
            "w1 tue g1 vs2 x1 home", fmt::format("w1 g{} vs2 x3 home", friday_vs_2),
            fmt::format("w2 tue g{} vs3 x1 home conf", conference_tuesday), fmt::format("w2 g{} vs4 x3 home", played),
            fmt::format("w3 g{} vs2 x2 home", week3_friday), fmt::format("w3 g{} vs5 x1 home", week3_friday + 2)}));
    // South Tech has no ranking row, which is answered as null and not as zero.
    EXPECT_TRUE(slate[0]["opponent"]["rank"].is_null());
    EXPECT_TRUE(slate[0]["opponent"]["power"].is_null());
    const auto& school4 = slate[3]["opponent"];
    EXPECT_EQ(school4["school"], "School 4");
    EXPECT_EQ(school4["conference"], "WC");
    EXPECT_EQ(school4["rank"], 3);
    EXPECT_DOUBLE_EQ(school4["power"].get<double>(), 52.3);
    EXPECT_DOUBLE_EQ(school4["miles"].get<double>(), distance_miles(40.5, -90.25, 40.0, -90.0));
    EXPECT_EQ(slate[0]["opponent"]["miles"].get<double>(), distance_miles(40.5, -90.25, 30.0, -95.0));

    // The slate answers in every phase; without a program it is refused.
    db.execute("UPDATE game SET phase = 'recruiting'");
    EXPECT_TRUE(test::call(ctx, "swap_slate").ok);
    db.execute("UPDATE game SET user_program_id = NULL");
    EXPECT_EQ(test::error_of(test::call(ctx, "swap_slate")), "choose a program first");
}

TEST_F(Swaps, OptionsAreProgramsWithAWholeNonConferenceSeriesInTheSlot) {
    const auto option_lines = [&](std::int64_t game_id) {
        const OrderedJson answer = test::result_of(ctx, "swap_options", {{"gameId", game_id}});
        // The home flag here goes with the game asked about: the Sunday game is at South Tech, so
        // its line has no home, although the slate lists the same weekend as home.
        std::vector<std::string> lines{fmt::format("w{}{}{} now {}", answer["week"].get<int>(),
                                                   answer["midweek"] ? " tue" : "", answer["home"] ? " home" : "",
                                                   answer["current"]["school"].get<std::string>())};
        for (const auto& o : answer["options"]) {
            lines.push_back(
                fmt::format("{} vs {}", o["program_id"].get<std::int64_t>(), o["opponent"].get<std::string>()));
            // The options that qualify are 3 and 4, who play each other, so the opponent of one is
            // the other.
            EXPECT_EQ(o["opponent_id"], o["program_id"] == 3 ? 4 : 3);
        }
        return lines;
    };
    // Nearest first: School 4 is a few miles away, Central College a few hundred.
    EXPECT_EQ(option_lines(1),
              (std::vector<std::string>{"w1 tue home now South Tech", "4 vs Central College", "3 vs School 4"}));
    // A weekend named by its Sunday game uses Friday's games: 5 (6, then 7) and 8 and 9 (a conference
    // Sunday) have no whole series.
    EXPECT_EQ(option_lines(sunday_vs_2),
              (std::vector<std::string>{"w1 now South Tech", "4 vs Central College", "3 vs School 4"}));
    // With this game gone, the other game left on that Tuesday is 5 against 6, in conference. The
    // slot still answers, just without options.
    db.execute("DELETE FROM games WHERE day = 1 AND id = ?1", midweek_3v4);
    EXPECT_EQ(option_lines(1), (std::vector<std::string>{"w1 tue home now South Tech"}));
}

TEST_F(Swaps, SlotsAndSwapsAreRefusedInOrder) {
    const auto before = games();
    // The phase is checked before the game, so game 9999 in the regular season is refused for the
    // season. The development and no-program cases ask for program 3 on the first weekend, a swap
    // that works in the next test, which leaves the phase or the absent program as the only cause.
    // An unknown program gets the same text as one without a usable series.
    const struct {
        const char* what;
        const char* phase;
        bool has_program;
        std::int64_t game_id;
        std::int64_t program_id;
        std::string refusal;
        bool options_too;  // swap_options answers the same refusal
    } cases[] = {
        {"the season has started, even for no game", "regular_season", true, 9999, 4,
         "the schedule is set once the season starts", true},
        {"an offseason phase", "development", true, friday_vs_2, 3, "the schedule is set once the season starts", true},
        {"no program", "preseason", false, friday_vs_2, 3, "choose a program first", true},
        {"no such game", "preseason", true, 9999, 3, "that isn't one of your games", true},
        {"another program's game", "preseason", true, midweek_3v4, 2, "that isn't one of your games", true},
        {"a played game", "preseason", true, played, 5, "that isn't one of your games", true},
        {"a postseason game", "preseason", true, postseason, 5, "that isn't one of your games", true},
        {"a conference game", "preseason", true, conference_tuesday, 4, "conference series can't be swapped", true},
        {"the user's own program", "preseason", true, friday_vs_2, 1, "you already play them", false},
        {"the present opponent", "preseason", true, saturday_vs_2, 2, "you already play them", false},
        {"a weekend split between two opponents", "preseason", true, week3_friday, 3, "that series can't be swapped",
         false},
        {"a program whose Friday and Saturday opponents differ", "preseason", true, friday_vs_2, 5,
         "they don't have a non-conference game that week", false},
        {"a program whose Sunday counts in the conference", "preseason", true, friday_vs_2, 8,
         "they don't have a non-conference game that week", false},
        {"no such program", "preseason", true, friday_vs_2, 999, "they don't have a non-conference game that week",
         false},
    };
    for (const auto& c : cases) {
        // A nullopt binds as NULL and leaves the save without a user program. Both columns are set
        // each time, so no case inherits the state of the one before.
        db.execute("UPDATE game SET phase = ?1, user_program_id = ?2", c.phase,
                   c.has_program ? std::optional<std::int64_t>(1) : std::nullopt);
        const Answer swap = test::call(ctx, "swap_opponent", {{"gameId", c.game_id}, {"programId", c.program_id}});
        EXPECT_EQ(test::error_of(swap), c.refusal) << c.what;
        // swap_options takes just a gameId, so refusals that depend on the chosen program can't
        // come from it.
        if (c.options_too) {
            EXPECT_EQ(test::error_of(test::call(ctx, "swap_options", {{"gameId", c.game_id}})), c.refusal) << c.what;
        }
        // The whole table is compared, so a refusal that came after one side of the trade was
        // written would be caught.
        EXPECT_EQ(games(), before) << c.what;
    }
}

TEST_F(Swaps, ASwapTradesTheTwoProgramsOnEveryDayOfTheSlotAndSwapsBack) {
    const auto before = games();
    // Pairs the two lists by position, which works because games() sorts by id and a swap rewrites
    // games without adding or removing any.
    const auto changed = [&](const std::vector<std::string>& after) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != before[i]) out.push_back(before[i] + " > " + after[i]);
        }
        return out;
    };
    // The weekend, named by its Saturday game, with Central College from the user's own conference.
    const OrderedJson slate = test::result_of(ctx, "swap_opponent", {{"gameId", saturday_vs_2}, {"programId", 3}});
    // The slot keeps its first game and its home flag. There is no conf, although 3 is in the
    // user's conference: the games stay non-conference after the trade.
    EXPECT_EQ(slate_lines(slate)[1], fmt::format("w1 g{} vs3 x3 home", friday_vs_2));
    // Games f to f + 2 are the user's, and f + 3 to f + 5 are those of 4 and 3. Programs 2 and 3
    // trade places and the home side is kept, so 2-1 on Sunday becomes 3-1 and 4-3 becomes 4-2.
    const std::int64_t f = friday_vs_2;
    EXPECT_EQ(changed(games()),
              (std::vector<std::string>{
                  fmt::format("{}:1-2@4 > {}:1-3@4", f, f), fmt::format("{}:1-2@5 > {}:1-3@5", f + 1, f + 1),
                  fmt::format("{}:2-1@6 > {}:3-1@6", f + 2, f + 2), fmt::format("{}:4-3@4 > {}:4-2@4", f + 3, f + 3),
                  fmt::format("{}:4-3@5 > {}:4-2@5", f + 4, f + 4), fmt::format("{}:4-3@6 > {}:4-2@6", f + 5, f + 5)}));
    // Swapped back, the schedule is as it was.
    test::result_of(ctx, "swap_opponent", {{"gameId", sunday_vs_2}, {"programId", 2}});
    EXPECT_EQ(games(), before);

    // A midweek swap changes the two games of the Tuesday.
    test::result_of(ctx, "swap_opponent", {{"gameId", 1}, {"programId", 4}});
    EXPECT_EQ(
        changed(games()),
        (std::vector<std::string>{"1:1-2@1 > 1:1-4@1", fmt::format("{}:3-4@1 > {}:3-2@1", midweek_3v4, midweek_3v4)}));
}

}  // namespace
}  // namespace bt
