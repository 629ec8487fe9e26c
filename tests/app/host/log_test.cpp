/*
 * Checks the application log: the time stamp, the line format, the rotation to app.old.log, and
 * which errors reach it. Entries arrive in three ways, through append_app_log, through the
 * log_error command and through with_save, which logs some kinds of error before they reach the
 * caller. Each test has its own temporary home and reads app.log back as text.
 */
#include "app/host/log.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "support/call.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

std::string log_file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LogStamp, Format) {
    EXPECT_EQ(log_stamp(0), "1970-01-01 00:00:00 UTC");
    // Times before 1970 are held at 0 instead of wrapping to some other date.
    EXPECT_EQ(log_stamp(-100), "1970-01-01 00:00:00 UTC");
    // The year 2000 is a leap year because it divides by 400, so 29 February must exist.
    EXPECT_EQ(log_stamp(951782400), "2000-02-29 00:00:00 UTC");
    EXPECT_EQ(log_stamp(1796212799), "2026-12-02 11:59:59 UTC");
    EXPECT_EQ(log_stamp(253402300799), "9999-12-31 23:59:59 UTC");
}

TEST(AppLog, SilentWhileTheDataFolderIsUnset) {
    test::TempHome home(/*fix=*/false);
    append_app_log("lost");
    EXPECT_FALSE(fs::exists(home.path() / "Library"));
}

TEST(AppLog, LogErrorWritesOneStampedLine) {
    test::TempHome home;
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
    ASSERT_TRUE(test::call(ctx, "log_error", {{"message", "boom"}}).ok);
    ASSERT_TRUE(test::call(ctx, "log_error", {{"message", ""}}).ok);
    const std::string text = log_file_text(home.data_folder() / "logs" / "app.log");
    std::istringstream lines(text);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    // The sizes are the opening bracket, the 23 characters of the stamp, "] " and the 8 of "ui:
    // boom", 34 in all. The message therefore starts at index 26, which the later tests use to
    // skip the stamp.
    ASSERT_EQ(first.size(), 1 + 23 + 2 + 8);
    EXPECT_EQ(first.front(), '[');
    EXPECT_EQ(first.substr(20, 14), " UTC] ui: boom");
    EXPECT_EQ(second.substr(24), "] ui: ");
    EXPECT_EQ(text.back(), '\n');
}

TEST(AppLog, LogErrorKeepsTheInterfacesEntryOnOneBoundedLine) {
    test::TempHome home;
    test::Harness run;
    // If the line break were written as it is, the rest of the message would look like an entry of
    // its own.
    ASSERT_TRUE(run("log_error", {{"message", "first\n[2000-01-01 00:00:00 UTC] forged"}}).ok);
    ASSERT_TRUE(run("log_error", {{"message", std::string(100'000, 'x')}}).ok);
    std::istringstream lines(log_file_text(home.data_folder() / "logs" / "app.log"));
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first.substr(26), "ui: first\\n[2000-01-01 00:00:00 UTC] forged");
    EXPECT_LT(second.size(), 4100u);
    // A third line would mean that one of the two messages had been split.
    EXPECT_FALSE(std::getline(lines, third));
}

TEST(AppLog, LogErrorWithoutMessageWritesNothing) {
    test::TempHome home;
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
    EXPECT_EQ(test::error_of(test::call(ctx, "log_error")),
              "invalid args `message` for command `log_error`: command log_error missing required key message");
    EXPECT_EQ(test::error_of(test::call(ctx, "log_error", {{"message", 5}})),
              "invalid args `message` for command `log_error`: invalid type: integer `5`, expected a string");
    // The arguments are read before anything is logged, so a bad call does not even create the
    // file.
    EXPECT_FALSE(fs::exists(home.data_folder() / "logs" / "app.log"));
}

TEST(AppLog, RotatesOnlyPastOneMillionBytes) {
    test::TempHome home;
    const fs::path logs = home.data_folder() / "logs";
    fs::create_directories(logs);
    // The temporary stream closes at the end of the statement, so all the bytes are on disk before
    // the next call looks at the size.
    std::ofstream(logs / "app.log") << std::string(kLogRotateBytes, 'a');
    // A file of exactly the limit isn't rotated yet. This entry takes it past the limit, and the
    // next call moves it away before writing.
    append_app_log("kept");
    EXPECT_FALSE(fs::exists(logs / "app.old.log"));
    EXPECT_GT(fs::file_size(logs / "app.log"), kLogRotateBytes);

    append_app_log("first of new");
    EXPECT_TRUE(fs::exists(logs / "app.old.log"));
    const std::string fresh = log_file_text(logs / "app.log");
    EXPECT_EQ(fresh.substr(26), "first of new\n");

    // A second rotation replaces the older file.
    std::ofstream(logs / "app.log", std::ios::app) << std::string(kLogRotateBytes, 'b');
    append_app_log("third");
    // The old log now starts with "first of new", so the file of 'a' characters from the first
    // rotation is gone.
    EXPECT_EQ(log_file_text(logs / "app.old.log").substr(26, 12), "first of new");
}

TEST(AppLog, SaveBoundErrorsOfLoggedKindsAreWritten) {
    test::TempHome home;
    Session session;
    // Without a save with_save would throw an error of its own and not run the callback, so an
    // empty one is put in place.
    session.save.emplace();
    const std::vector<std::pair<AppError, bool>> cases = {
        {AppError::database("Query returned no rows"), true},
        {AppError::damaged("x"), true},
        {AppError::file("y"), true},
        {AppError::fixed("choose a program first"), false},
        {AppError::message("m"), false},
    };
    for (const auto& [error, logged] : cases) {
        EXPECT_THROW(with_save(session, [&](OpenSave&) -> int { raise(error); }), AppErrorException);
    }
    const std::string text = log_file_text(home.data_folder() / "logs" / "app.log");
    EXPECT_NE(text.find("] database error: Query returned no rows\n"), std::string::npos);
    EXPECT_NE(text.find("] save file is damaged: x\n"), std::string::npos);
    EXPECT_NE(text.find("] file error: y\n"), std::string::npos);
    EXPECT_EQ(text.find("choose a program first"), std::string::npos);
    // Looking for the bracket and the newline finds "m" only as a complete entry, not as a letter
    // inside another one.
    EXPECT_EQ(text.find("] m\n"), std::string::npos);
}

TEST(AppLog, NoSaveIsNotLogged) {
    test::TempHome home;
    Session session;
    EXPECT_THROW(with_save(session, [](OpenSave&) { return 0; }), AppErrorException);
    // Not even the logs folder is made, so the missing save was not logged at all.
    EXPECT_FALSE(fs::exists(home.data_folder() / "logs"));
}

}  // namespace
}  // namespace bt
