/*
 * Runs the start-up hook against a temporary home and checks what it leaves on disk and in a
 * headless shell. The tests put the data folder, its former sibling or neither in place, call
 * run_setup_hook once, then look at the files, the log and the fullscreen flag. The last test
 * calls copy_folder_tree directly, on a tree with nested folders, a restricted file and a symlink,
 * and on a missing source.
 */
#include "app/host/startup.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/host/files.hpp"
#include "app/host/paths.hpp"
#include "app/host/shell.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

struct StartupTest : ::testing::Test {
    test::TempHome home{/*fix=*/false};
    HeadlessShell shell;
    fs::path data() const { return home.data_folder(); }
    fs::path former() const { return data().parent_path() / kFormerAppIdentifier; }
    // A missing log reads as "", so a comparison with "" holds both for no log and for an empty
    // one.
    std::string log() const { return read_file(data() / "logs" / "app.log").value_or(""); }
};

TEST_F(StartupTest, AFirstStartFixesTheFolderWithoutCreatingIt) {
    run_setup_hook(shell);
    EXPECT_EQ(data_folder(), data());
    EXPECT_FALSE(fs::exists(data()));
    EXPECT_FALSE(shell.fullscreen);
}

TEST_F(StartupTest, TheFormerFolderIsMovedOverAndTheMoveLogged) {
    fs::create_directories(former() / "saves");
    write_file(former() / "saves" / "dynasty.sqlite", "save");
    // Written to the former folder, this reaches the shell only if the hook moves the folder
    // before it reads the settings.
    write_file(former() / "settings.json", R"({"fullscreen": true})");
    run_setup_hook(shell);
    EXPECT_FALSE(fs::exists(former()));
    EXPECT_EQ(read_file(data() / "saves" / "dynasty.sqlite"), "save");
    EXPECT_TRUE(log().ends_with("] migrated saves from the HallardBaseball data folder\n")) << log();
    EXPECT_TRUE(shell.fullscreen);  // the moved settings apply at once
}

// An existing data folder wins even when its saves folder is empty: the old save is neither merged
// in nor deleted.
TEST_F(StartupTest, WithBothFoldersNothingIsMoved) {
    fs::create_directories(data() / "saves");
    fs::create_directories(former() / "saves");
    write_file(former() / "saves" / "old.sqlite", "old");
    run_setup_hook(shell);
    EXPECT_EQ(read_file(former() / "saves" / "old.sqlite"), "old");
    EXPECT_FALSE(fs::exists(data() / "saves" / "old.sqlite"));
    EXPECT_EQ(log(), "");
}

TEST_F(StartupTest, AFormerNameThatIsAFileIsLeftAlone) {
    // Creates the parent that both folders share, but not the data folder, whose absence is
    // checked below.
    fs::create_directories(former().parent_path());
    write_file(former(), "file");
    run_setup_hook(shell);
    EXPECT_EQ(read_file(former()), "file");
    EXPECT_FALSE(fs::exists(data()));
}

TEST_F(StartupTest, StoredFullscreenIsAppliedAndOnlyWhenOn) {
    fs::create_directories(data());
    write_file(data() / "settings.json", R"({"fullscreen": false})");
    shell.fullscreen = true;  // a false setting leaves the window as it is
    run_setup_hook(shell);
    EXPECT_TRUE(shell.fullscreen);
    EXPECT_EQ(log(), "");
}

TEST(CopyFolderTree, CopiesNestedFoldersFilesAndTheirModes) {
    test::TempHome home;
    const fs::path from = home.path() / "from";
    fs::create_directories(from / "a" / "b");
    write_file(from / "top.txt", "top");
    write_file(from / "a" / "b" / "deep.txt", "deep");
    ::chmod((from / "top.txt").c_str(), 0600);
    fs::create_symlink(from / "top.txt", from / "link");
    // Neither "to" nor "nested" exists yet, so the copy has to create the missing parent too.
    EXPECT_EQ(copy_folder_tree(from, home.path() / "to" / "nested"), std::nullopt);
    const fs::path to = home.path() / "to" / "nested";
    EXPECT_EQ(read_file(to / "top.txt"), "top");
    EXPECT_EQ(read_file(to / "a" / "b" / "deep.txt"), "deep");
    // A copy made with common default permissions would also be readable by others and fail here.
    EXPECT_EQ(fs::status(to / "top.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::is_symlink(to / "link"));  // a link is copied as the file it points to
    EXPECT_EQ(read_file(to / "link"), "top");

    EXPECT_EQ(copy_folder_tree(home.path() / "missing", home.path() / "x"), "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace bt
