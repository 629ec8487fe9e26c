/*
 * Checks how the two switches, fullscreen and reduce_motion, are read from settings.json, stored
 * and applied to the window. Reading is forgiving: a file that doesn't read as settings gives the
 * defaults, both off. Writing is strict: set_settings refuses bad arguments, moves an unreadable
 * old file aside, writes the new one, and only then changes the window. A window that refuses the
 * change is logged but doesn't undo the stored settings.
 */
#include "app/host/settings.hpp"

#include <gtest/gtest.h>

#include "app/host/files.hpp"
#include "support/call.hpp"
#include "support/child_process.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

// A shell whose window refuses every fullscreen change.
struct RefusingShell : HeadlessShell {
    // The returned text is the reason for the refusal, which the last test finds in the log after
    // "fullscreen: ".
    std::optional<std::string> set_fullscreen(bool) override { return "no display"; }
};

TEST(Settings, TheStoredFileReadsAsSettingsOrAsTheDefaults) {
    struct Case {
        std::string text;
        bool fullscreen;
        bool reduce_motion;
    };
    // An array is read by position, fullscreen first, and missing places stay off. One bad value
    // spoils the whole file: with fullscreen set to 1, reduce_motion reads as false although the
    // file says true. A repeated key is bad only among the settings themselves, not inside a key
    // that is skipped.
    const std::vector<Case> cases = {
        {R"({"fullscreen": true})", true, false},
        {R"({"fullscreen": true, "reduce_motion": true})", true, true},
        {" \n\t{\"reduce_motion\": true}\n ", false, true},
        {R"({"theme": {"a": 1, "a": 2}, "fullscreen": true})", true, false},  // other keys are skipped
        {R"({"Fullscreen": true})", false, false},
        {R"([true])", true, false},
        {R"([false, true])", false, true},
        {R"([])", false, false},
        {R"({})", false, false},
        // Anything that does not read as settings gives both defaults.
        {R"({"fullscreen": "yes", "reduce_motion": true})", false, false},
        {R"({"fullscreen": 1, "reduce_motion": true})", false, false},
        {R"({"fullscreen": null, "reduce_motion": true})", false, false},
        {R"({"reduce_motion": true, "reduce_motion": true})", false, false},
        {R"([true, true, true])", false, false},
        {R"([true, 1])", false, false},
        {R"({"fullscreen": true} {})", false, false},
        {R"({"fullscreen": true)", false, false},
        {"\xEF\xBB\xBF{\"fullscreen\": true}", false, false},
        {"{\"x\": \"\xFF\", \"fullscreen\": true}", false, false},
        {R"("fullscreen")", false, false},
        {"true", false, false},
        {"", false, false},
        // So does a text nested too deeply, even where the settings themselves read.
        {"{\"theme\": " + std::string(100, '[') + std::string(100, ']') + ", \"fullscreen\": true}", false, false},
    };
    test::TempHome home;
    fs::create_directories(home.data_folder());
    for (const auto& c : cases) {
        write_file(home.data_folder() / "settings.json", c.text);
        const Settings s = load_settings();
        EXPECT_EQ(s.fullscreen, c.fullscreen) << c.text;
        EXPECT_EQ(s.reduce_motion, c.reduce_motion) << c.text;
    }
}

TEST(Settings, GetSettingsAnswersTheDefaultsWithoutAFileOrADataFolder) {
    // The first round has a data folder setting but no file, the second has no data folder at all;
    // both must give the same answer.
    for (const bool fixed : {true, false}) {
        test::TempHome home(fixed);
        test::Harness run;
        const Answer a = run("get_settings");
        ASSERT_TRUE(a.ok);
        EXPECT_EQ(a.value.dump(), R"({"fullscreen":false,"reduce_motion":false})");
    }
}

TEST(Settings, SetSettingsWritesTheIndentedFileAndAppliesFullscreen) {
    test::TempHome home;
    test::Harness run;
    // The switches are passed in the opposite order to show that the answer and the file keep an
    // order of their own.
    const Answer a = run("set_settings", {{"settings", {{"reduce_motion", true}, {"fullscreen", true}}}});
    ASSERT_TRUE(a.ok) << a.value;
    EXPECT_EQ(a.value.dump(), R"({"fullscreen":true,"reduce_motion":true})");
    EXPECT_EQ(read_file(home.data_folder() / "settings.json"),
              "{\n  \"fullscreen\": true,\n  \"reduce_motion\": true\n}");
    EXPECT_TRUE(run.shell.fullscreen);
    EXPECT_EQ(run("get_settings").value.dump(), R"({"fullscreen":true,"reduce_motion":true})");

    // An empty object stores both switches off and takes the window out of fullscreen.
    ASSERT_TRUE(run("set_settings", {{"settings", Json::object()}}).ok);
    EXPECT_EQ(read_file(home.data_folder() / "settings.json"),
              "{\n  \"fullscreen\": false,\n  \"reduce_motion\": false\n}");
    EXPECT_FALSE(run.shell.fullscreen);
    // Nothing went wrong in either call, so nothing may have been logged.
    EXPECT_FALSE(fs::exists(home.data_folder() / "logs"));

    // The array form reads in field order.
    EXPECT_EQ(run("set_settings", {{"settings", {false, true}}}).value.dump(),
              R"({"fullscreen":false,"reduce_motion":true})");
}

TEST(Settings, SetSettingsRefusesBadArgumentsWithTheReadersMessage) {
    test::TempHome home;
    test::Harness run;
    const std::vector<std::pair<Json, std::string>> cases = {
        {Json::object(), "command set_settings missing required key settings"},
        {{{"settings", "on"}}, "invalid type: string \"on\", expected struct Settings"},
        {{{"settings", nullptr}}, "invalid type: null, expected struct Settings"},
        {{{"settings", {{"fullscreen", 1}}}}, "invalid type: integer `1`, expected a boolean"},
        {{{"settings", {true, false, true}}}, "invalid length 3, expected fewer elements in array"},
    };
    for (const auto& [args, reason] : cases) {
        EXPECT_EQ(test::error_of(run("set_settings", args)),
                  "invalid args `settings` for command `set_settings`: " + reason);
    }
    // The arguments are refused before any file work starts, so the data folder itself is still
    // missing.
    EXPECT_FALSE(fs::exists(home.data_folder()));
}

TEST(Settings, SetSettingsKeepsAFileThatDidNotReadAsSettingsBesideTheNewOne) {
    struct Case {
        std::string before;
        bool kept;
    };
    // The file is kept exactly when load_settings would have given the defaults for being
    // unreadable. An unknown key such as "theme" still reads as settings, so that file is simply
    // replaced.
    const std::vector<Case> cases = {
        {"{\"fullscreen\": tru", true},     {"\xEF\xBB\xBF{}", true},        {"[1, 2, 3]", true},
        {R"({"fullscreen": true})", false}, {R"({"theme": "dark"})", false},
    };
    for (const auto& c : cases) {
        test::TempHome home;
        fs::create_directories(home.data_folder());
        write_file(home.data_folder() / "settings.json", c.before);
        test::Harness run;
        ASSERT_TRUE(run("set_settings", {{"settings", {{"reduce_motion", true}}}}).ok);
        EXPECT_TRUE(load_settings().reduce_motion);
        // A missing file reads as nullopt, so one comparison covers both outcomes: the old text
        // byte for byte, or no .bad file.
        EXPECT_EQ(read_file(home.data_folder() / "settings.json.bad"),
                  c.kept ? std::optional<std::string>(c.before) : std::nullopt)
            << c.before;
        const auto log = read_file(home.data_folder() / "logs" / "app.log").value_or("");
        EXPECT_EQ(log.ends_with("] settings: settings.json did not read as settings; kept as settings.json.bad\n"),
                  c.kept)
            << log;
    }
}

// A later junk file is kept beside the earlier one, numbered, never over it.
TEST(Settings, EveryJunkFileIsKeptUnderANameOfItsOwn) {
    test::TempHome home;
    fs::create_directories(home.data_folder());
    test::Harness run;
    for (const char* junk : {"first junk", "second junk", "third junk"}) {
        // Each round plants new junk over the good file that the previous round stored, so every
        // call has something to move aside.
        write_file(home.data_folder() / "settings.json", junk);
        ASSERT_TRUE(run("set_settings", {{"settings", {{"reduce_motion", true}}}}).ok);
    }
    EXPECT_EQ(read_file(home.data_folder() / "settings.json.bad"), "first junk");
    EXPECT_EQ(read_file(home.data_folder() / "settings.json.bad.2"), "second junk");
    EXPECT_EQ(read_file(home.data_folder() / "settings.json.bad.3"), "third junk");
    const auto log = read_file(home.data_folder() / "logs" / "app.log").value_or("");
    EXPECT_TRUE(log.ends_with("] settings: settings.json did not read as settings; kept as settings.json.bad.3\n"))
        << log;
}

// Two processes on one data folder (the window and the development bridge) toggle a switch quickly while a
// third reads: every read finds settings that were written, never a half-written file, and no good file
// is pushed aside as junk.
TEST(Settings, TwoProcessesWritingAndOneReadingNeverSeeAHalfWrittenFile) {
    test::TempHome home;
    HeadlessShell first_shell;
    // The file must exist before the reader starts, because a missing file reads as the defaults
    // and would be counted as a failure.
    store_settings(first_shell, Settings{true, false});
    const auto toggle = [](int times) {
        return [times] {
            HeadlessShell shell;
            std::string failures;
            for (int i = 0; i < times; ++i) {
                try {
                    // Fullscreen is true in every write and only reduce_motion changes. A read
                    // that gives fullscreen false can therefore only have fallen back to the
                    // defaults.
                    store_settings(shell, Settings{true, i % 2 == 0});
                } catch (const AppErrorException& e) {
                    // The errors are gathered into a string because a child process shares no
                    // memory with the test; wait() hands the text back, and "" means that all 150
                    // writes succeeded.
                    failures += app_error_to_string(e.error) + "; ";
                }
            }
            return failures;
        };
    };
    test::ChildProcess first(toggle(150));
    test::ChildProcess second(toggle(150));
    test::ChildProcess reader([] {
        int defaults = 0;
        for (int i = 0; i < 3000; ++i) defaults += load_settings().fullscreen ? 0 : 1;
        return std::to_string(defaults);
    });
    EXPECT_EQ(first.wait(), "");
    EXPECT_EQ(second.wait(), "");
    EXPECT_EQ(reader.wait(), "0");
    EXPECT_TRUE(load_settings().fullscreen);
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(home.data_folder())) {
        entries.push_back(entry.path().filename().string());
    }
    std::sort(entries.begin(), entries.end());
    // A single entry means no temporary file was left over, no .bad file was made and no log was
    // written.
    EXPECT_EQ(entries, std::vector<std::string>{"settings.json"});
}

TEST(Settings, NothingIsWrittenOrAppliedWhenTheFileCannotBeWritten) {
    {
        test::TempHome home(/*fix=*/false);
        test::Harness run;
        // The window starts in the opposite state to the one requested, so a change made in spite
        // of the failed write would show.
        run.shell.fullscreen = true;
        EXPECT_EQ(test::error_of(run("set_settings", {{"settings", {{"fullscreen", false}}}})),
                  "settings aren't available yet");
        EXPECT_TRUE(run.shell.fullscreen);
        EXPECT_FALSE(fs::exists(home.path() / "Library"));
    }
    test::TempHome home;
    // A folder in the place of settings.json makes the write fail although the data folder is
    // available.
    fs::create_directories(home.data_folder() / "settings.json");
    test::Harness run;
    run.shell.fullscreen = true;
    EXPECT_EQ(test::error_of(run("set_settings", {{"settings", {{"fullscreen", false}}}})),
              "file error: Is a directory (os error 21)");
    EXPECT_TRUE(run.shell.fullscreen);
}

TEST(Settings, AWindowThatRefusesFullscreenIsLoggedAndTheSettingsStillStored) {
    test::TempHome home;
    Session session;
    RefusingShell shell;
    Context ctx{session, shell};
    const Answer a = test::call(ctx, "set_settings", {{"settings", {{"fullscreen", true}}}});
    // The refusal doesn't fail the command, since the settings were already stored when the window
    // was asked.
    ASSERT_TRUE(a.ok);
    EXPECT_TRUE(load_settings().fullscreen);
    const auto log = read_file(home.data_folder() / "logs" / "app.log");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->ends_with("] fullscreen: no display\n")) << *log;
}

}  // namespace
}  // namespace bt
