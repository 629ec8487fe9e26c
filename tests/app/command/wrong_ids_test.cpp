// Ids that name nothing in the save are plain refusals: never answered as a damaged save or a database
// error, and never written to the log as damage.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/command/command_signatures.hpp"
#include "app/host/files.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

// A case of the table below: the command, its arguments and the exact refusal text it must give.
struct WrongId {
    const char* command;
    Json args;
    const char* refusal;
};

TEST(WrongIds, AreRefusedPlainlyAndNotLoggedAsDamage) {
    test::NewSave save;
    ASSERT_TRUE(save.choose_program(12).ok);
    db::Connection& db = save.db();
    // This id does name a player, but one with status 'rostered', so it tests the refusal of a
    // wrong kind of player apart from that of a missing one.
    const std::int64_t rostered =
        db.query_value<std::int64_t>("SELECT id FROM players WHERE status = 'rostered' ORDER BY id LIMIT 1");
    const std::filesystem::path log = save.home.data_folder() / "logs" / "app.log";
    // A log that cannot be read counts as empty, here and at the end, so a first entry shows up as
    // a difference just as an added one does.
    const std::string log_before = read_file(log).value_or("");

    const std::vector<WrongId> cases = {
        {"program_preview", {{"programId", 999999}}, "no such program"},
        {"hometown_map", {{"programId", 999999}}, "no such program"},
        {"favorite_recruit", {{"recruitId", 999999}, {"on", true}}, "no such recruit"},
        {"favorite_recruit", {{"recruitId", 999999}, {"on", false}}, "no such recruit"},
        {"favorite_recruit", {{"recruitId", rostered}, {"on", true}}, "not a recruit in this class"},
        {"set_managed", {{"gameId", 999999}, {"on", true}}, "no such game"},
        {"open_save", {{"id", "no-such-save"}}, "no such save"},
    };
    for (const WrongId& c : cases) {
        const Answer answer = save(c.command, c.args);
        EXPECT_FALSE(answer.ok) << c.command << " " << c.args.dump();
        EXPECT_EQ(test::error_of(answer), c.refusal) << c.command << " " << c.args.dump();
    }
    // The answers alone would not show whether a refused favorite was stored all the same, so the
    // table is counted too.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM recruit_favorites"), 0);
    EXPECT_EQ(read_file(log).value_or(""), log_before);
}

// Every command that takes an id, given one that names nothing (its other keys plausible): whatever it
// answers, it is no damage and nothing is logged.
TEST(WrongIds, NoCommandTakesAMissingIdForDamage) {
    test::NewSave save;
    ASSERT_TRUE(save.choose_program(12).ok);
    const std::filesystem::path log = save.home.data_folder() / "logs" / "app.log";
    const std::string log_before = read_file(log).value_or("");
    // A command is tested when its signature has one of these keys. An id key left out of this set
    // would get the plain 0 below, and a command with no other id key would be skipped.
    const std::set<std::string_view> id_keys = {"programId", "gameId",    "playerId",    "recruitId",
                                                "coachId",   "replaceId", "conferenceId"};
    for (const CommandSignature& signature : command_signatures()) {
        if (std::none_of(signature.keys.begin(), signature.keys.end(),
                         [&](std::string_view key) { return id_keys.contains(key); })) {
            continue;
        }
        Json args = Json::object();
        for (const std::string_view key : signature.keys) {
            if (id_keys.contains(key)) {
                args[std::string(key)] = 999999;
            } else if (key == "on" || key == "pitching") {
                args[std::string(key)] = true;
            } else if (key == "position") {
                args[std::string(key)] = "C";
            } else {
                // Keys of other names get 0 whatever type they stand for; a refusal over such a
                // value is fine, as the test rejects just three openings of the error text.
                args[std::string(key)] = 0;
            }
        }
        const std::string text = test::error_of(save(std::string(signature.name), args));
        EXPECT_FALSE(text.starts_with("save file is damaged")) << signature.name << ": " << text;
        EXPECT_FALSE(text.starts_with("database error")) << signature.name << ": " << text;
        EXPECT_FALSE(text.starts_with("internal error")) << signature.name << ": " << text;
    }
    // The commands share one save and one log, so a single comparison at the end covers the whole
    // loop.
    EXPECT_EQ(read_file(log).value_or(""), log_before);
}

}  // namespace
}  // namespace bt
