#include "app/saves/partial_save.hpp"

#include <gtest/gtest.h>

#include <fstream>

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
