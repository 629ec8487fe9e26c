/*
 * Checks crash reports from end to end: writing, listing and pruning them, showing the newest
 * until it is dismissed, and leaving one behind when the process dies. The state is kept in files
 * in the logs folder: a report's time comes from its file name, and the acknowledged file holds
 * the time up to which reports count as seen. Some tests go through the commands with
 * test::Harness, while others plant files by hand and call the functions directly. Since a report
 * holds a time and a system word that vary, its text is matched by shape with the small matcher
 * below.
 */
#include "app/host/crash.hpp"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <thread>

#include "app/host/fatal_hook.hpp"
#include "app/host/files.hpp"
#include "app/host/log.hpp"
#include "support/call.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

// Listing and pruning go by file names, so any content will do.
void touch(const fs::path& file) { write_file(file, "x"); }

// Plain comparisons work for every char value, whereas the <cctype> functions are undefined for
// negative ones.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// The length of the start of `text` that has the shape of `pattern`, or none. In a pattern '#' stands
// for one digit, '%' for one or more digits, '~' for one or more letters, digits or underscores; any
// other character stands for itself.
std::optional<std::size_t> shape_prefix(std::string_view text, std::string_view pattern) {
    std::size_t at = 0;
    for (const char p : pattern) {
        // A run takes as many fitting characters as it can and gives none back. In "crash-%-1.txt"
        // the '%' stops at the next '-', so it works; a '%' followed by a literal digit could not
        // match, because the run would already have taken that digit.
        if (p == '%' || p == '~') {
            const auto fits = p == '%' ? is_digit : is_word;
            const std::size_t start = at;
            while (at < text.size() && fits(text[at])) ++at;
            // A run needs at least one character, so "crash--1.txt" does not fit "crash-%-1.txt".
            if (at == start) return std::nullopt;
        } else if (at < text.size() && (p == '#' ? is_digit(text[at]) : text[at] == p)) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    // The pattern is used up here, but text may go on: the result is the length matched, which
    // has_shape compares with the full size and starts_with_shape ignores.
    return at;
}

bool has_shape(std::string_view text, std::string_view pattern) {
    const auto matched = shape_prefix(text, pattern);
    return matched && *matched == text.size();
}

bool starts_with_shape(std::string_view text, std::string_view pattern) {
    return shape_prefix(text, pattern).has_value();
}

TEST(CrashReports, WithoutADataFolderTheWritersRefuseAndNothingIsShown) {
    test::TempHome home(/*fix=*/false);
    test::Harness run;
    EXPECT_EQ(test::error_of(run("report_crash", {{"message", "m"}, {"detail", "d"}})), "logs aren't available yet");
    EXPECT_EQ(test::error_of(run("dismiss_crash")), "logs aren't available yet");
    // Reading differs from writing here: without a data folder last_crash succeeds with null,
    // while the two commands above fail.
    const Answer last = run("last_crash");
    ASSERT_TRUE(last.ok);
    EXPECT_TRUE(last.value.is_null());
    EXPECT_FALSE(fs::exists(home.path() / "Library"));
}

TEST(CrashReports, AReportIsSixLinesShownUntilDismissed) {
    test::TempHome home;
    test::Harness run;
    EXPECT_TRUE(run("last_crash").value.is_null());
    const Answer a =
        run("report_crash", {{"message", "TypeError: x is undefined"}, {"detail", "at Home (home.tsx:4)"}});
    ASSERT_TRUE(a.ok) << a.value;
    const std::string report = a.value.get<std::string>();
    // The six lines are the title, the error, the time, the system, an empty line and the detail.
    // Matching the whole text also proves that nothing follows the detail's newline.
    EXPECT_TRUE(has_shape(report,
                          "Brenlow Tambrel 0.2.1\nUI error: TypeError: x is undefined\n"
                          "When: ####-##-## ##:##:## UTC\nSystem: linux ~\n\nat Home (home.tsx:4)\n"))
        << report;

    const auto reports = list_crash_reports(home.data_folder() / "logs");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(read_file(reports[0].path), report);
    const Answer last = run("last_crash");
    ASSERT_TRUE(last.ok);
    EXPECT_EQ(last.value["time"].get<std::uint64_t>(), reports[0].time);
    EXPECT_EQ(last.value["report"], report);
    // In alphabetical order "report" would come first, so this shows that the answer keeps its
    // fields in the order they were put in.
    EXPECT_EQ(last.value.begin().key(), "time");

    ASSERT_TRUE(run("dismiss_crash").ok);
    EXPECT_TRUE(run("last_crash").value.is_null());
    // The marker is a bare run of digits, with no newline or other text after it.
    EXPECT_TRUE(has_shape(*read_file(home.data_folder() / "logs" / "acknowledged"), "%"));
}

TEST(CrashReports, TheInterfacesTextIsBoundedAndItsMessageKeptOnOneLine) {
    test::TempHome home;
    test::Harness run;
    // Both texts go far over their limits: the message has over 5000 characters and the detail
    // over 200,000. Only the message has its newline turned into a backslash and an n; the detail
    // keeps its line breaks.
    const Answer a = run("report_crash", {{"message", "first\nsecond" + std::string(5000, 'm')},
                                          {"detail", "line 1\nline 2\n" + std::string(200'000, 'd')}});
    ASSERT_TRUE(a.ok);
    const std::string report = a.value.get<std::string>();
    const auto second_line = report.substr(report.find('\n') + 1);
    EXPECT_TRUE(second_line.starts_with("UI error: first\\nsecondmmm"));
    // A missing newline fails here too, since npos is larger than any limit.
    EXPECT_LT(second_line.find('\n'), 1100u);
    EXPECT_LT(report.size(), 70'000u);
    EXPECT_NE(report.find("\n\nline 1\nline 2\nddd"), std::string::npos);
}

TEST(CrashReports, ATakenNameGetsACounterWithTheClockReadAgain) {
    test::TempHome home;
    const fs::path logs = home.data_folder() / "logs";
    fs::create_directories(logs);
    const std::int64_t now = unix_now();
    // Eight seconds of names are taken in advance, so the writes below meet a taken name even if
    // the clock moves on by a few seconds.
    for (std::int64_t t = now; t < now + 8; ++t) touch(logs / fmt::format("crash-{}.txt", t));
    const auto first = write_crash_report("a").filename().string();
    const auto second = write_crash_report("b").filename().string();
    EXPECT_TRUE(has_shape(first, "crash-%-1.txt")) << first;
    // If the clock still shows the same second, -1 is taken by the first report and the second
    // gets -2. If a new second has begun, only the plain name is taken and -1 is free again.
    EXPECT_TRUE(has_shape(second, "crash-%-1.txt") || has_shape(second, "crash-%-2.txt")) << second;
    EXPECT_NE(first, second);
}

TEST(CrashReports, TheListingKeepsOnlyCrashNamesInTimeThenNameOrder) {
    test::TempHome home;
    const fs::path logs = home.data_folder() / "logs";
    fs::create_directories(logs / "crash-4");
    // What follows "crash-" must be a number, with an optional plus sign and then an optional
    // counter or extension. The twenty-digit name is dropped because it is above the largest
    // 64-bit value, 18446744073709551615. Folders count as well, as crash-4 shows.
    for (const char* name : {"crash-12.txt", "crash-12-2.txt", "crash-12-10.txt", "crash-12-1.txt", "crash-17.log",
                             "crash-+5.txt", "crash-abc.txt", "crash-.txt", "crash-", "crash-9x.txt", "crash--1.txt",
                             "crash-99999999999999999999.txt", "app.log", "acknowledged", ".crash-3", "crash-3"}) {
        touch(logs / name);
    }
    std::vector<std::string> listed;
    for (const auto& e : list_crash_reports(logs))
        listed.push_back(fmt::format("{} {}", e.time, e.path.filename().string()));
    // Times compare as numbers, so 3 comes before 12, but equal times are ordered by name as text.
    // That puts 12-10 before 12-2, and crash-12.txt last because '-' sorts before '.'.
    EXPECT_EQ(listed, (std::vector<std::string>{"3 crash-3", "4 crash-4", "5 crash-+5.txt", "12 crash-12-1.txt",
                                                "12 crash-12-10.txt", "12 crash-12-2.txt", "12 crash-12.txt",
                                                "17 crash-17.log"}));
    EXPECT_TRUE(list_crash_reports(home.path() / "missing").empty());
}

TEST(CrashReports, TheEleventhReportPrunesTheOldest) {
    test::TempHome home;
    const fs::path logs = home.data_folder() / "logs";
    fs::create_directories(logs);
    for (int t = 1; t <= 10; ++t) touch(logs / fmt::format("crash-{}.txt", t));
    // None of these names carries a time, so they neither count towards the ten nor get removed.
    for (const char* other : {"app.log", "app.old.log", "acknowledged", "crash-abc.txt"}) touch(logs / other);
    const fs::path written = write_crash_report("new");
    const auto reports = list_crash_reports(logs);
    ASSERT_EQ(reports.size(), 10u);
    EXPECT_EQ(reports.front().path.filename(), "crash-2.txt");
    // The new report is named after the current clock, far above the planted times 2 to 10, so it
    // must be last.
    EXPECT_EQ(reports.back().path, written);
    for (const char* other : {"app.log", "app.old.log", "acknowledged", "crash-abc.txt"}) {
        EXPECT_TRUE(fs::exists(logs / other)) << other;
    }
}

TEST(CrashReports, TheNewestReportIsShownOnlyWhenNewerThanTheMarker) {
    test::TempHome home;
    const fs::path logs = home.data_folder() / "logs";
    fs::create_directories(logs);
    write_file(logs / "crash-17.txt", "seventeen");
    struct Case {
        std::optional<std::string> marker;
        bool shown;
    };
    // The report's time is 17, so a marker of 16 shows it and 17 or more hides it. Spaces around
    // the number and a plus sign are accepted; a marker that isn't a single number, such as "17
    // 18", counts as no marker.
    const std::vector<Case> cases = {
        {std::nullopt, true}, {" 16 \n", true}, {"17", false}, {" +17\n", false},
        {"18", false},        {"word", true},   {"", true},    {"17 18", true},
    };
    for (const auto& c : cases) {
        // The marker of the previous case must go first, or the case without one would still find
        // it.
        fs::remove(logs / "acknowledged");
        if (c.marker) write_file(logs / "acknowledged", *c.marker);
        const auto crash = last_crash();
        EXPECT_EQ(crash.has_value(), c.shown) << c.marker.value_or("(none)");
        if (crash) {
            EXPECT_EQ(crash->time, 17u);
            EXPECT_EQ(crash->report, "seventeen");
        }
    }
    // A report that cannot be read is still shown, with an empty text.
    fs::remove(logs / "acknowledged");
    // A folder with a report's name is listed like a report but has no text to read.
    fs::create_directories(logs / "crash-20.txt");
    const auto unreadable = last_crash();
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->time, 20u);
    EXPECT_EQ(unreadable->report, "");
}

TEST(CrashReports, AFailedWriteIsTheFileError) {
    test::TempHome home;
    fs::create_directories(home.data_folder());
    // With a plain file where the folder should be, no path below logs can be opened, which Linux
    // reports as error 20.
    write_file(home.data_folder() / "logs", "not a folder");
    test::Harness run;
    EXPECT_EQ(test::error_of(run("report_crash", {{"message", "m"}, {"detail", "d"}})),
              "file error: Not a directory (os error 20)");
    EXPECT_EQ(test::error_of(run("dismiss_crash")), "file error: Not a directory (os error 20)");
}

// The fatal-error hook runs in a child process that dies; the parent reads what it left.
std::string only_report(const fs::path& logs) {
    const auto reports = list_crash_reports(logs);
    // Returning the count instead of a text makes a failed check print, for example, "0 reports".
    if (reports.size() != 1) return fmt::format("{} reports", reports.size());
    return read_file(reports[0].path).value_or("");
}

// An exception that leaves a thread's function ends in std::terminate, so the process dies while
// join() waits. The abort() only satisfies [[noreturn]].
[[noreturn]] void throw_uncaught() {
    install_fatal_error_hook();
    std::thread([] { throw std::runtime_error("broken invariant"); }).join();
    std::abort();
}

TEST(FatalErrorHookDeathTest, AnUncaughtExceptionWritesAPanicReport) {
    test::TempHome home;
    // The empty pattern accepts whatever the child prints; the statement only has to end the
    // process. Since it runs in the child, the hook is not installed in the test program itself.
    EXPECT_DEATH(throw_uncaught(), "");
    const std::string report = only_report(home.data_folder() / "logs");
    EXPECT_TRUE(report.starts_with("Brenlow Tambrel 0.2.1\nPanic: broken invariant\nWhen: ")) << report;
    // The exception was thrown on a thread that was given no name, hence "unnamed" where the
    // signal test below expects "main".
    EXPECT_NE(report.find("\n\nThread: unnamed\nAt: "), std::string::npos) << report;
}

[[noreturn]] void die_by_signal() {
    install_fatal_error_hook();
    std::raise(SIGSEGV);
    std::abort();
}

TEST(FatalErrorHookDeathTest, AFatalSignalWritesAPanicReport) {
    test::TempHome home;
    EXPECT_DEATH(die_by_signal(), "");
    const std::string report = only_report(home.data_folder() / "logs");
    // Only the start is matched, because the text after "At: " depends on where the program was
    // stopped.
    EXPECT_TRUE(starts_with_shape(report,
                                  "Brenlow Tambrel 0.2.1\nPanic: fatal signal SIGSEGV\n"
                                  "When: ####-##-## ##:##:## UTC\nSystem: linux ~\n\nThread: main\nAt: "))
        << report;
}

TEST(FatalErrorHookDeathTest, WithoutADataFolderAFatalErrorLeavesNoReport) {
    test::TempHome home(/*fix=*/false);
    EXPECT_DEATH(die_by_signal(), "");
    EXPECT_FALSE(fs::exists(home.path() / "Library"));
}

}  // namespace
}  // namespace bt
