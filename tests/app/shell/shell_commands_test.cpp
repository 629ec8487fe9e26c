/*
 * Checks the commands that report the version, open a folder and quit, by their answers and by
 * what they asked of the shell. The harness's shell keeps the opened path and the exit code for
 * the tests to read, and a temporary home holds any folders created.
 */
#include <gtest/gtest.h>

#include "app/host/files.hpp"
#include "support/call.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

TEST(ShellCommands, AppInfoAnswersTheVersion) {
    test::TempHome home;
    test::Harness run;
    const Answer a = run("app_info");
    ASSERT_TRUE(a.ok);
    // Compares the exact text, so the order of the keys counts and a new version number has to be
    // entered here.
    EXPECT_EQ(a.value.dump(), R"({"version":"0.2.1","steam":false})");
}

TEST(ShellCommands, OpenFolderCreatesAndShowsTheNamedFolder) {
    test::TempHome home(/*fix=*/false);  // worked out afresh, whether or not start-up fixed it
    test::Harness run;
    for (const std::string kind : {"logs", "saves"}) {
        const Answer a = run("open_folder", {{"kind", kind}});
        ASSERT_TRUE(a.ok) << a.value;
        EXPECT_TRUE(a.value.is_null());
        EXPECT_TRUE(fs::is_directory(home.data_folder() / kind));
        EXPECT_EQ(run.shell.opened, home.data_folder() / kind);
    }
}

TEST(ShellCommands, OpenFolderRefusesEveryOtherKindAndCreatesNothing) {
    test::TempHome home;
    test::Harness run;
    // Only the exact names are accepted: a capital letter, a trailing slash or a path around the
    // name is refused.
    for (const std::string kind : {"Logs", "crash", "", "../logs", "saves/"}) {
        EXPECT_EQ(test::error_of(run("open_folder", {{"kind", kind}})), "no such folder") << kind;
    }
    EXPECT_FALSE(fs::exists(home.path() / "Library"));
    EXPECT_FALSE(run.shell.opened);
    // A missing kind fails while the arguments are read, so its message differs from that of an
    // unknown folder.
    EXPECT_EQ(test::error_of(run("open_folder")),
              "invalid args `kind` for command `open_folder`: command open_folder missing required key kind");
}

// A returned string is the opener's error message, so this shell fails on every path.
struct NoFileBrowser : HeadlessShell {
    std::optional<std::string> open_path(const fs::path&) override { return "xdg-open failed with exit status 3"; }
};

TEST(ShellCommands, OpenFolderAnswersFolderAndOpenerFailuresAsFileErrors) {
    test::TempHome home;
    fs::create_directories(home.data_folder());
    // A plain file where the folder should go makes creating it fail.
    write_file(home.data_folder() / "saves", "a file");
    test::Harness run;
    EXPECT_EQ(test::error_of(run("open_folder", {{"kind", "saves"}})), "file error: Not a directory (os error 20)");

    // Built by hand because the failing shell has to take the place of the harness's own.
    Session session;
    NoFileBrowser shell;
    Context ctx{session, shell};
    EXPECT_EQ(test::error_of(test::call(ctx, "open_folder", {{"kind", "logs"}})),
              "file error: xdg-open failed with exit status 3");
}

TEST(ShellCommands, QuitAppAsksForExitCodeZero) {
    test::TempHome home;
    test::Harness run;
    const Answer a = run("quit_app");
    ASSERT_TRUE(a.ok);
    EXPECT_TRUE(a.value.is_null());
    EXPECT_EQ(run.shell.exit_code, 0);
}

}  // namespace
}  // namespace bt
