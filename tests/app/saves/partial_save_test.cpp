#include "app/saves/partial_save.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

#include "app/host/files.hpp"
#include "app/saves/saves_folder.hpp"
#include "support/app_error.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

class PartialSaveTest : public ::testing::Test {
protected:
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
        EXPECT_EQ(partial.path().filename().string().rfind(".creating-my-save-", 0), 0U);
        touch(partial.path().string() + "-wal");
        touch(partial.path().string() + "-shm");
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
        EXPECT_EQ(test::error_text([&] { partial.claim(taken, "Taken"); }), "a save named \"Taken\" already exists");
    }
    EXPECT_EQ(read_file(taken), "someone else's");
    EXPECT_EQ(entries(), std::vector<std::string>{"taken.sqlite"});

    const fs::path free = home_.path() / "free.sqlite";
    {
        PartialSave partial(home_.path(), "free");
        touch(partial.path(), "mine");
        partial.claim(free, "Free");
    }
    EXPECT_EQ(read_file(free), "mine");
    EXPECT_EQ(entries(), (std::vector<std::string>{"free.sqlite", "taken.sqlite"}));
}

// What a creation killed halfway left behind goes at the next start; a file that another process is
// still making (it holds the file's lock), or one changed since this process started, stays.
TEST_F(PartialSaveTest, LeftoversOfAKilledCreationAreRemovedAtStartUp) {
    const auto set_mtime = [](const fs::path& path, std::time_t seconds) {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    const std::time_t started = std::time(nullptr);
    const fs::path dead = home_.path() / ".creating-dead-AbC123";
    for (const char* suffix : {"", "-wal", "-shm"}) touch(dead.string() + suffix, "half");
    set_mtime(dead, started - 60);
    const fs::path fresh = home_.path() / ".creating-fresh-XyZ789";
    touch(fresh);
    set_mtime(fresh, started + 60);
    touch(home_.path() / "kept.sqlite");
    set_mtime(home_.path() / "kept.sqlite", started - 60);
    fs::create_directories(home_.path() / ".creating-folder-Q1w2E3");
    set_mtime(home_.path() / ".creating-folder-Q1w2E3", started - 60);

    PartialSave live(home_.path(), "live");
    set_mtime(live.path(), started - 60);
    remove_leftover_partial_saves(home_.path(), started);
    EXPECT_EQ(entries(), (std::vector<std::string>{".creating-folder-Q1w2E3", ".creating-fresh-XyZ789",
                                                   live.path().filename().string(), "kept.sqlite"}));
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
