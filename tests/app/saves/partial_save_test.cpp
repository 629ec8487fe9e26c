/*
 * Checks how a save file under construction is kept apart from finished saves, using throwaway
 * files in a temporary folder. A PartialSave owns a dot-file from its construction on, and the end
 * of its scope removes that file with its companions unless a claim has given it the final name.
 * Child processes play the creators that were killed or are still at work when start-up cleanup
 * runs. SaveFileGuard covers a file that already has its real name, which stays only after keep.
 */
#include "app/saves/partial_save.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "app/host/files.hpp"
#include "app/saves/saves_folder.hpp"
#include "support/app_error.hpp"
#include "support/child_process.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

class PartialSaveTest : public ::testing::Test {
protected:
    // Sorted because directory iteration has no set order, which lets the tests compare whole
    // lists.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(home_.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static void touch(const fs::path& path, const std::string& text = "") { std::ofstream(path) << text; }

    test::TempHome home_{/*fix=*/false};
};

TEST_F(PartialSaveTest, ADroppedPartialSaveLeavesNothing) {
    {
        PartialSave partial(home_.path(), "my-save");
        EXPECT_EQ(partial.path().parent_path(), home_.path());
        // A search backwards from position 0 can match at the very start alone, so this checks the
        // prefix and leaves the rest of the name open.
        EXPECT_EQ(partial.path().filename().string().rfind(".creating-my-save-", 0), 0U);
        touch(partial.path().string() + "-wal");
        touch(partial.path().string() + "-shm");
        // The file itself is there from construction on; the other two are the companions made by
        // hand above.
        EXPECT_EQ(entries().size(), 3U);
    }
    EXPECT_TRUE(entries().empty());
}

TEST_F(PartialSaveTest, ClaimGivesTheFileItsNameButNeverReplacesOne) {
    const fs::path taken = home_.path() / "taken.sqlite";
    touch(taken, "someone else's");
    {
        PartialSave partial(home_.path(), "taken");
        touch(partial.path(), "mine");
        EXPECT_FALSE(partial.claim(taken));
    }
    EXPECT_EQ(read_file(taken), "someone else's");
    EXPECT_EQ(entries(), std::vector<std::string>{"taken.sqlite"});

    const fs::path free = home_.path() / "free.sqlite";
    {
        PartialSave partial(home_.path(), "free");
        touch(partial.path(), "mine");
        EXPECT_TRUE(partial.claim(free));
    }
    EXPECT_EQ(read_file(free), "mine");
    EXPECT_EQ(entries(), (std::vector<std::string>{"free.sqlite", "taken.sqlite"}));
}

// What a creation killed halfway left behind goes at the next start, however recently it was made; a
// file that another process is still making (it holds the file's lock) stays, and so does anything that
// is no partial save file.
TEST_F(PartialSaveTest, LeftoversOfAKilledCreationAreRemovedAtStartUp) {
    const fs::path folder = home_.path();
    const fs::path dead = folder / ".creating-dead-AbC123";
    for (const char* suffix : {"", "-wal", "-shm"}) touch(dead.string() + suffix, "half");
    touch(folder / "kept.sqlite");
    // A folder whose name has the pattern of a leftover; cleanup must pass over it.
    fs::create_directories(folder / ".creating-folder-Q1w2E3");

    // A creation killed in a second process a moment ago, and one still under way in a third.
    test::ChildProcess killed([&] {
        PartialSave partial(folder, "killed");
        touch(partial.path().string() + "-wal", "half");
        ::kill(::getpid(), SIGKILL);
        return std::string();
    });
    // SIGKILL runs no destructors, so the child's file and its log stay behind and the parent gets
    // this text instead of a result.
    EXPECT_EQ(killed.wait(), "(failed)");
    const fs::path go_on = folder / "go-on";
    test::ChildProcess making([&] {
        PartialSave partial(folder, "making");
        // Holds the file until the parent makes go-on, but for about ten seconds at most (1000
        // waits of 10 ms), so a failed parent cannot leave the child hanging.
        for (int i = 0; i < 1000 && !fs::exists(go_on); ++i) ::usleep(10'000);
        return partial.path().filename().string();
    });
    const auto making_file = [&] {
        for (const std::string& name : entries()) {
            if (name.starts_with(".creating-making-")) return name;
        }
        return std::string();
    };
    // The cleanup must not run before the child has made its file, or the test would prove nothing
    // about a live one.
    for (int i = 0; i < 1000 && making_file().empty(); ++i) ::usleep(10'000);
    const std::string live = making_file();
    ASSERT_FALSE(live.empty());
    // A partial save of the cleaning process itself has to survive as well.
    PartialSave own(folder, "own");

    remove_leftover_partial_saves(folder);
    EXPECT_EQ(entries(), (std::vector<std::string>{".creating-folder-Q1w2E3", live, own.path().filename().string(),
                                                   "kept.sqlite"}));
    touch(go_on);
    EXPECT_EQ(making.wait(), live);
}

TEST_F(PartialSaveTest, AGuardedSaveIsRemovedUnlessKept) {
    const fs::path file = home_.path() / "new.sqlite";
    {
        touch(file);
        touch(file.string() + "-wal");
        SaveFileGuard guard(file);
    }
    EXPECT_TRUE(entries().empty());
    {
        touch(file);
        SaveFileGuard guard(file);
        guard.keep();
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"new.sqlite"});
}

}  // namespace
}  // namespace bt
