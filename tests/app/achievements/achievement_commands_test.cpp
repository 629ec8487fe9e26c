/*
 * Calls the achievement commands by name and checks the JSON they answer. One lists the catalogue
 * with the times found in achievements.json, the other hands over the queue of the open save and
 * empties it. Neither needs an open save to answer.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "app/achievements/pending_unlocks.hpp"
#include "app/command/dispatcher.hpp"
#include "support/call.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {

struct AchievementCommands : ::testing::Test {
    test::TempHome home;
    Session session;
    HeadlessShell shell;
    // Built after the session and shell it is made from. It sees later changes to the session, so
    // a test can open a save afterwards.
    Context ctx{session, shell};
};

TEST_F(AchievementCommands, ListsTheCatalogueWithTheStoredTimes) {
    Answer a = test::call(ctx, "achievements");
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.value.size(), 25u);
    EXPECT_EQ(a.value[0].dump(),
              R"({"id":"first_win","name":"Opening Day","description":"Win a game","unlocked":null})");
    // With index 0 above, this pins both ends of the catalogue's order.
    EXPECT_EQ(a.value[24]["id"], "lifer");
    for (const auto& entry : a.value) EXPECT_TRUE(entry["unlocked"].is_null());

    std::filesystem::create_directories(home.data_folder());
    std::ofstream(home.data_folder() / "achievements.json") << R"({"lifer": 1700000000, "unknown": 3})";
    a = test::call(ctx, "achievements");
    EXPECT_EQ(a.value[24]["unlocked"], 1700000000);
    EXPECT_TRUE(a.value[0]["unlocked"].is_null());
}

TEST_F(AchievementCommands, TakeUnlocksAnswersOnceThenEmpty) {
    EXPECT_EQ(test::call(ctx, "take_unlocks").value.dump(), "[]");  // no save open: still an answer

    // The database has no tables: the queue lives on the open save, outside it.
    session.save.emplace(OpenSave{"s", {}, db::Connection::open_in_memory(), {}, {}});
    pending_unlocks(*session.save) = {{"top10_class", "Top Ten Class", "Sign a top-10 class", 5},
                                      {"top_class", "Signing Day Kings", "Sign the nation's top class", 5}};
    const Answer first = test::call(ctx, "take_unlocks");
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(
        first.value.dump(),
        R"([{"id":"top10_class","name":"Top Ten Class","description":"Sign a top-10 class","unlocked":5},)"
        R"({"id":"top_class","name":"Signing Day Kings","description":"Sign the nation's top class","unlocked":5}])");
    EXPECT_EQ(test::call(ctx, "take_unlocks").value.dump(), "[]");
}

}  // namespace
}  // namespace bt
