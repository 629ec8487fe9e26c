/*
 * Checks the path of a command from its name and JSON arguments to its answer. A table accepts
 * only bodies that fit the commands' signatures; a call is then refused for an unknown name, a
 * missing or unknown key or a value of the wrong kind, before its body does anything. The later
 * tests cover where a body runs: coach_effects answers on the caller's thread without the
 * session's mutex, log_error on another thread, and with_save needs an open save.
 */
#include "app/command/dispatcher.hpp"

#include <gtest/gtest.h>
#include <thread>

#include "app/budget/coach_effects.hpp"
#include "engine/league/rules_json.hpp"
#include "support/call.hpp"
#include "support/thrown.hpp"

namespace bt {

// Declared in bt and not in the unnamed namespace below, where the same line would declare a
// different function with no definition.
void require_every_body(const CommandTable& table);

namespace {

struct DispatcherTest : ::testing::Test {
    Session session;
    HeadlessShell shell;
    // Members are built in the order they are declared, so session and shell must stand above the
    // context that is made from them.
    Context ctx{session, shell};
};

TEST(CommandTable, RefusesASecondBodyAWrongFrameOrArityAndAnUnknownName) {
    // These are faults of the program, found when the table is first built.
    CommandTable table;
    // A body that takes one string: it fits log_error and is used again below where it must not
    // fit.
    const auto log = [](Context&, const std::string&) { return OrderedJson(nullptr); };
    table.on_context<std::string>("log_error", log);
    EXPECT_THROW(table.on_context<std::string>("log_error", log), std::logic_error);
    EXPECT_THROW(table.on_context<std::string>("last_crash", log), std::logic_error);
    // list_saves and roster are refused for the way they are registered: the first does not take a
    // body that needs an open save, the second does not take one given only the context.
    EXPECT_THROW(table.on_save("list_saves", [](OpenSave&) { return OrderedJson(); }), std::logic_error);
    EXPECT_THROW(table.on_context<std::int64_t>("roster", [](Context&, std::int64_t) { return OrderedJson(); }),
                 std::logic_error);
    EXPECT_THROW(table.on_context("no_such_command", [](Context&) { return OrderedJson(); }), std::logic_error);
    EXPECT_TRUE(table.has_body("log_error"));
    // The refused registration above must leave nothing behind, or last_crash would seem to have a
    // body.
    EXPECT_FALSE(table.has_body("last_crash"));
    // A table that leaves a command without a body is refused once every area has registered.
    EXPECT_EQ(test::thrown_message<std::logic_error>([&] { require_every_body(table); }),
              "list_saves has no body: its area's register function does not register it");
}

TEST_F(DispatcherTest, NamesAreMatchedExactly) {
    // The names differ from a real one by a capital letter or a space at either end, so neither
    // case folding nor trimming may creep into the lookup. The message repeats the name as sent,
    // even when it is empty.
    for (const std::string name : {"Sim", "sim ", " sim", "", "no_such_command"}) {
        const Answer a = test::call(ctx, name);
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(test::error_of(a), "Command " + name + " not found");
        // Called directly, as the benchmarks and the tests do, an unknown name gets the same answer.
        const Answer direct = run_command(ctx, name, Json::object());
        EXPECT_FALSE(direct.ok);
        EXPECT_EQ(test::error_of(direct), "Command " + name + " not found");
    }
}

TEST_F(DispatcherTest, MissingKeyGivesTheArgumentError) {
    const Answer a = test::call(ctx, "coach_effects", {{"recruiting", 1}, {"development", 3}});
    EXPECT_EQ(
        test::error_of(a),
        "invalid args `scouting` for command `coach_effects`: command coach_effects missing required key scouting");
}

TEST_F(DispatcherTest, WrongKindAndRangeGiveTheReadersMessage) {
    struct Case {
        Json value;
        std::string reason;
    };
    // Nothing is converted to fit: "12" is not parsed and 1.5 is not rounded. 3000000000 is an
    // integer but above the i32 maximum of 2147483647, so its message speaks of an invalid value
    // where the others speak of an invalid type.
    const std::vector<Case> cases = {
        {"12", "invalid type: string \"12\", expected i32"},
        {1.5, "invalid type: floating point `1.5`, expected i32"},
        {nullptr, "invalid type: null, expected i32"},
        {3000000000LL, "invalid value: integer `3000000000`, expected i32"},
        {Json::array(), "invalid type: sequence, expected i32"},
    };
    // The other two arguments are valid, so the refusal can only be about recruiting.
    for (const auto& c : cases) {
        const Answer a =
            test::call(ctx, "coach_effects", {{"recruiting", c.value}, {"scouting", 1}, {"development", 1}});
        EXPECT_EQ(test::error_of(a), "invalid args `recruiting` for command `coach_effects`: " + c.reason);
    }
}

TEST_F(DispatcherTest, CoachEffectsAnswersBeforeReturning) {
    // The flag is read right after invoke_handler returns, with no waiting, so an answer given
    // later from another thread would fail the test.
    bool answered = false;
    AnswerText got;
    const bool handled = invoke_handler(
        ctx, Call{"coach_effects", {{"recruiting", 60}, {"scouting", 40}, {"development", 110}}, [&](AnswerText a) {
                      answered = true;
                      got = std::move(a);
                  }});
    EXPECT_TRUE(handled);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(got.ok);
    // The entries of next follow the order recruiting, scouting, development: 60 has its next step
    // at 75, 40 at 68, and 110 has none left, which reads as null.
    EXPECT_EQ(got.text, R"({"pitches":4,"budget":32,"scouts":2,"picks":5,"next":[75,68,null]})");
}

// A misspelt key is refused by name, at the top of the arguments and within every record they hold,
// before anything is done; the stored JSON that the same records are read from keeps skipping them.
TEST_F(DispatcherTest, KeysACommandDoesNotTakeAreRefusedByName) {
    // Each case pairs a command and its arguments with the exact refusal. They cover records
    // inside arrays and records whose keys depend on kind: "pitcher" takes an id, "staff" takes no
    // field. The wording follows the number of known fields: "there are no fields", one name, two
    // joined by "or", or "one of" a list.
    const std::vector<std::pair<std::pair<std::string, Json>, std::string>> cases = {
        {{"coach_effects", {{"recruiting", 60}, {"scouting", 40}, {"development", 110}, {"extra", 1}}},
         "invalid args `extra` for command `coach_effects`: command coach_effects has no key extra"},
        {{"game_state", {{"id", 1}}}, "invalid args `id` for command `game_state`: command game_state has no key id"},
        {{"roster", {{"programid", 1}}},
         "invalid args `programid` for command `roster`: command roster has no key programid"},
        {{"set_league_rules", {{"rules", {{"feild", 32}}}}},
         "invalid args `rules` for command `set_league_rules`: unknown field `feild`, expected one of `field`, "
         "`automatic_bids`, `conference_tournaments`, `hosting_standards`, `conference_weekends`, `midweek_games`, "
         "`coach_firing`"},
        {{"set_settings", {{"settings", {{"fullscreen", true}, {"reduced_motion", true}}}}},
         "invalid args `settings` for command `set_settings`: unknown field `reduced_motion`, expected `fullscreen` "
         "or `reduce_motion`"},
        {{"start_game", {{"pick", {{"order", Json::array({{{"player_id", 1}, {"postion", "C"}}})}}}}},
         "invalid args `pick` for command `start_game`: unknown field `postion`, expected `player_id` or `position`"},
        {{"game_action", {{"action", {{"kind", "pitcher"}, {"id", 4}, {"ids", 5}}}}},
         "invalid args `action` for command `game_action`: unknown field `ids`, expected `id`"},
        {{"game_action", {{"action", {{"kind", "staff"}, {"id", 4}}}}},
         "invalid args `action` for command `game_action`: unknown field `id`, there are no fields"},
        {{"rushmore", {{"scope", {{"kind", "program"}, {"id", 4}, {"name", "x"}}}}},
         "invalid args `scope` for command `rushmore`: unknown field `name`, expected `kind` or `id`"},
        {{"leaders", {{"span", {{"kind", "career"}, {"years", 2}}}, {"scope", {{"kind", "national"}}}}},
         "invalid args `span` for command `leaders`: unknown field `years`, expected `kind` or `year`"},
        {{"import_universe", {{"name", "x"}, {"files", Json::array({{{"name", "a.csv"}, {"txt", ""}}})}}},
         "invalid args `files` for command `import_universe`: unknown field `txt`, expected `name` or `text`"},
        {{"realign", {{"conferences", Json::array({{{"abbrev", "A"}, {"name", "B"}, {"member", Json::array()}}})}}},
         "invalid args `conferences` for command `realign`: unknown field `member`, expected one of `id`, `abbrev`, "
         "`name`, `members`"},
    };
    // The fixture opens no save, so these refusals must come from the arguments alone, ahead of
    // any complaint that no save is open.
    for (const auto& [call, refusal] : cases) {
        EXPECT_EQ(test::error_of(test::call(ctx, call.first, call.second)), refusal) << call.first;
    }
    // Outside a command's arguments the same records skip keys they do not have.
    EXPECT_EQ(json::read<Rules>(Json{{"feild", 32}, {"field", 48}}).field, 48);
}

TEST(CoachEffects, ClampsAndFindsTheNextStep) {
    // Values below the range still get the first step, 25, and 200 counts as past the last one, so
    // its next is null.
    EXPECT_EQ(coach_effects(-5, 200, -1).dump(),
              R"({"pitches":2,"budget":20,"scouts":3,"picks":1,"next":[25,null,25]})");
    // 67 and 74 each sit one below a step, so next names 68 and 75; 99 has no further step.
    EXPECT_EQ(coach_effects(99, 67, 74).dump(),
              R"({"pitches":5,"budget":39,"scouts":2,"picks":3,"next":[null,68,75]})");
}

TEST_F(DispatcherTest, CoachEffectsAnswersWhileTheSessionIsLocked) {
    // This thread keeps the mutex until the test ends, so a command that had to wait for it could
    // not answer here.
    std::lock_guard hold(session.mutex);
    const Answer a = test::call(ctx, "coach_effects", {{"recruiting", 0}, {"scouting", 0}, {"development", 0}});
    EXPECT_TRUE(a.ok);
}

TEST_F(DispatcherTest, BodiesRunOffTheCallersThread) {
    // log_error runs as a task; its answer comes from a worker thread.
    std::promise<std::thread::id> where;
    dispatch(ctx,
             Call{"log_error", {{"message", "x"}}, [&](AnswerText) { where.set_value(std::this_thread::get_id()); }});
    // get() blocks until the answer has set the promise, so the id compared is that of the thread
    // that gave the answer.
    EXPECT_NE(where.get_future().get(), std::this_thread::get_id());
}

TEST(WithSave, RaisesNoSaveWithoutAnOpenSave) {
    Session session;
    // Caught by hand because the error inside the exception is checked too; FAIL covers the case
    // where nothing is thrown.
    try {
        with_save(session, [](OpenSave&) { return 1; });
        FAIL();
    } catch (const AppErrorException& e) {
        EXPECT_EQ(app_error_to_string(e.error), "no save is open");
    }
}

TEST(WithSave, AnInternalFaultLeavesTheSessionUsable) {
    Session session;
    // A default OpenSave is enough, since neither body below touches it.
    session.save.emplace();
    // The body only throws, so its return type would be deduced as void; it is written out to
    // match a body that gives an int.
    EXPECT_THROW(with_save(session, [](OpenSave&) -> int { throw std::runtime_error("boom"); }), std::runtime_error);
    // The save must still be open and a later call must still get through, so the exception may
    // neither drop the one nor block the other.
    EXPECT_EQ(with_save(session, [](OpenSave&) { return 7; }), 7);
}

}  // namespace
}  // namespace bt
