#include "app/achievements/achievement_file.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/error/error.hpp"
#include "support/child_process.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

TEST(AchievementFile, ReadsWhatItCanAndSaysWhyNotTheRest) {
    const struct {
        std::string text;
        UnlockedMap unlocked;
        bool fault;
    } cases[] = {
        {"{}", {}, false},
        {"  {\"first_win\": 17, \"not_in_catalogue\": 5}\n", {{"first_win", 17}, {"not_in_catalogue", 5}}, false},
        {R"({"field": 1, "field": 2})", {{"field", 2}}, false},  // the last of a key given twice
        {R"({"a": 1, "b": -1, "c": 2.5, "d": "3", "e": null})", {{"a", 1}}, true},
        {"[1, 2]", {}, true},
        {"17", {}, true},
        {"", {}, true},
        // A text cut short keeps the whole lines before the cut.
        {"{\n  \"champion\": 100,\n  \"field\": 90,\n  \"first_w", {{"champion", 100}, {"field", 90}}, true},
        {"{\n  \"a\": 1,\n  \"b\": 12x,\n  \"c\": 18446744073709551616", {{"a", 1}}, true},
        // A text nested too deeply is not read as JSON: only its whole lines are kept.
        {"{\n  \"a\": 1,\n  \"b\": " + std::string(100, '[') + std::string(100, ']') + "\n}", {{"a", 1}}, true},
        {"{\"a\": 1, \"b\": " + std::string(100, '[') + std::string(100, ']') + "}", {}, true},
    };
    for (const auto& c : cases) {
        const UnlockedRead read = read_unlocked_text(c.text);
        EXPECT_EQ(read.unlocked, c.unlocked) << c.text;
        EXPECT_EQ(read.fault.has_value(), c.fault) << c.text;
    }
}

TEST(AchievementFile, WritesOneMemberPerLineInByteOrder) {
    EXPECT_EQ(write_unlocked_text({}), "{}");
    EXPECT_EQ(write_unlocked_text({{"top_class", 5}, {"Zeta", 1}, {"champion", 1700000000}}),
              "{\n  \"Zeta\": 1,\n  \"champion\": 1700000000,\n  \"top_class\": 5\n}");
}

TEST(AchievementFile, StoresInOneStepAndReadsBack) {
    test::TempHome home;
    const fs::path folder = home.data_folder();
    EXPECT_TRUE(load_unlocked().empty());  // no file yet
    store_unlocked(folder, {{"first_win", 10}});
    store_unlocked(folder, {{"first_win", 10}, {"omaha", 20}});
    EXPECT_EQ(load_unlocked(), (UnlockedMap{{"first_win", 10}, {"omaha", 20}}));
    // What is stored keeps its time; what is new is added.
    EXPECT_EQ(store_unlocked(folder, {{"first_win", 30}, {"champion", 40}}),
              (UnlockedMap{{"champion", 40}, {"first_win", 10}, {"omaha", 20}}));
    // Only the file itself and its lock file are left behind.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"achievements.json", "achievements.json.lock"}));
}

// The window and the development bridge on one data folder: each process reads the file, adds its own
// unlocks and writes it, again and again at once; every unlock of both is in the file at the end.
TEST(AchievementFile, TwoProcessesStoringAtOnceKeepEachOthersUnlocks) {
    test::TempHome home;
    const fs::path folder = home.data_folder();
    const auto unlock = [&folder](char who) {
        return [&folder, who] {
            UnlockedMap mine;
            std::string failures;
            for (int i = 0; i < 100; ++i) {
                mine[fmt::format("{}{:03}", who, i)] = static_cast<std::uint64_t>(i);
                try {
                    store_unlocked(folder, mine);
                } catch (const AppErrorException& e) {
                    failures += app_error_to_string(e.error) + "; ";
                }
            }
            return failures;
        };
    };
    test::ChildProcess first(unlock('a'));
    test::ChildProcess second(unlock('b'));
    EXPECT_EQ(first.wait(), "");
    EXPECT_EQ(second.wait(), "");
    const UnlockedMap stored = load_unlocked();
    EXPECT_EQ(stored.size(), 200u);
    EXPECT_EQ(stored.count("a099") + stored.count("b099") + stored.count("a000") + stored.count("b000"), 4u);
}

// A damaged file is kept aside before the file is written anew, a second one beside the first.
TEST(AchievementFile, ADamagedFileIsKeptAsideAndNumbered) {
    test::TempHome home;
    const fs::path folder = home.data_folder();
    fs::create_directories(folder);
    std::ofstream(folder / "achievements.json") << "{\n  \"champion\": 100,\n  \"fie";
    EXPECT_EQ(store_unlocked(folder, {{"omaha", 5}}), (UnlockedMap{{"champion", 100}, {"omaha", 5}}));
    std::ofstream(folder / "achievements.json", std::ios::trunc) << "[]";
    EXPECT_EQ(store_unlocked(folder, {{"omaha", 6}}), (UnlockedMap{{"omaha", 6}}));
    EXPECT_TRUE(fs::exists(folder / "achievements.json.bad"));
    EXPECT_EQ(read_unlocked_file(folder).unlocked, (UnlockedMap{{"omaha", 6}}));
    std::ifstream second(folder / "achievements.json.bad.2");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "[]");
}

TEST(AchievementFile, NothingWithoutADataFolder) {
    test::TempHome home(/*fix=*/false);
    fs::create_directories(home.data_folder());
    std::ofstream(home.data_folder() / "achievements.json") << R"({"first_win": 1})";
    EXPECT_TRUE(load_unlocked().empty());
}

}  // namespace
}  // namespace bt
