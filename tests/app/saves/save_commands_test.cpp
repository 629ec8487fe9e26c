/*
 * Drives the save commands through a harness that carries a session, and checks the answer, the
 * files in the saves folder and the database behind them. Opening or creating a save puts it in
 * the session, closing takes it out, and deletion is refused while it is there. Tests that need
 * only a valid file build a small one by hand; those about a new world create a full one. A second
 * harness acts as a second window: it has its own session but works on the same saves folder.
 */
#include "app/saves/save_commands.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>

#include "app/achievements/pending_unlocks.hpp"
#include "app/db/migrations.hpp"
#include "app/db/save_db.hpp"
#include "app/host/files.hpp"
#include "app/saves/save_seed.hpp"
#include "app/saves/saves_folder.hpp"
#include "engine/rng/rng.hpp"
#include "engine/text/unicode.hpp"
#include "engine/universe/universe_json.hpp"
#include "support/app_error.hpp"
#include "support/call.hpp"
#include "support/child_process.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

using test::error_of;

class SaveCommands : public ::testing::Test {
protected:
    fs::path saves() const { return home_.data_folder() / "saves"; }
    fs::path file(const std::string& id) const { return saves() / (id + ".sqlite"); }

    // A small hand-made save (schema `version`) whose file was last changed at `mtime`.
    void small_save(const std::string& id, std::int64_t mtime, std::int64_t version = db::kSchemaVersion) {
        fs::create_directories(saves());
        {
            // The connection has to close before the time is set below, as writing to the file
            // afterwards would move its time again.
            db::Connection db = test::save_at_version(file(id), version);
            test::insert_small_world(db);
        }
        set_mtime(file(id), mtime);
    }

    static void set_mtime(const fs::path& path, std::int64_t seconds) {
        // Access and modification time get the same whole second. A negative value is a time
        // before 1970, which the listing tests use.
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    std::vector<std::string> listed_ids() {
        const Answer answer = call_("list_saves");
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. On failure
        // the loop below still runs on the error answer.
        EXPECT_TRUE(answer.ok) << answer.value.dump();
        std::vector<std::string> ids;
        for (const auto& entry : answer.value) ids.push_back(entry["id"].get<std::string>());
        return ids;
    }

    // A log that was never written reads as empty text, so a test can compare with "" to show that
    // nothing was logged.
    std::string log_text() const { return read_file(home_.data_folder() / "logs" / "app.log").value_or(""); }

    // Throws when the saves folder does not exist, so tests that expect no folder check for its
    // absence instead.
    std::vector<std::string> folder_entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(saves())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before the harness, so the home is built first and destroyed last, after the
    // session has let go of its files.
    test::TempHome home_;
    test::Harness call_;
};

// One new built-in save for the tests that need a created one.
class CreatedSave : public SaveCommands {
protected:
    void SetUp() override {
        // The outer spaces are there to be trimmed: the name becomes "Blue Jays 2027" and the id,
        // in lower case with dashes for spaces, "blue-jays-2027".
        created_ = call_("create_save", {{"name", "  Blue Jays 2027  "}});
        ASSERT_TRUE(created_.ok) << created_.value.dump();
    }
    Answer created_;
};

TEST_F(CreatedSave, NameTrimmedIdSluggedAndTheNewSaveIsOpen) {
    EXPECT_EQ(created_.value["save_id"], "blue-jays-2027");
    EXPECT_EQ(created_.value["name"], "Blue Jays 2027");
    EXPECT_EQ(created_.value["year"], 2027);
    EXPECT_EQ(created_.value["phase"], "preseason");
    // A new save has no program chosen yet, and until one is, the save cannot advance.
    EXPECT_TRUE(created_.value["user_program_id"].is_null());
    EXPECT_FALSE(created_.value["can_advance"].get<bool>());
    EXPECT_EQ(created_.value["naming"]["playoff"], "National Tournament");
    EXPECT_EQ(created_.value["recruiting_week"], 0);
    // The two companions belong to the open connection in write-ahead mode. An exact list also
    // shows that no partial file remained after the creation.
    EXPECT_EQ(folder_entries(), (std::vector<std::string>{"blue-jays-2027.sqlite", "blue-jays-2027.sqlite-shm",
                                                          "blue-jays-2027.sqlite-wal"}));
    ASSERT_TRUE(call_.session.save);
    EXPECT_EQ(call_.session.save->id, "blue-jays-2027");
    db::Connection& db = call_.session.save->connection;
    EXPECT_EQ(db.query_value<std::string>("SELECT name FROM game"), "Blue Jays 2027");
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM programs"), 310);
    EXPECT_EQ(db.query_value<std::string>("SELECT universe FROM game"), "Fictional D1");
    EXPECT_EQ(
        db.query_value<std::string>("SELECT rules FROM game"),
        "{\"field\":64,\"automatic_bids\":true,\"conference_tournaments\":\"standard\",\"hosting_standards\":true,"
        "\"conference_weekends\":10,\"midweek_games\":true,\"coach_firing\":true}");
    EXPECT_EQ(db.query_value<std::int64_t>("PRAGMA user_version"), db::kSchemaVersion);
}

// The refusal names the save that holds the file, whatever spelling of its id was asked for.
TEST_F(CreatedSave, TheSameNameOrSlugIsTakenAndNothingIsLeftOfTheRefusal) {
    // Case, outer spaces and a dash in place of a space all lead to the id blue-jays-2027, so the
    // three spellings compete for one file.
    for (const char* name : {"Blue Jays 2027", "blue jays 2027", " BLUE-JAYS 2027 "}) {
        EXPECT_EQ(error_of(call_("create_save", {{"name", name}})), "a save named \"Blue Jays 2027\" already exists")
            << name;
    }
    // The three entries are the open save and its two companions; a partial file left by a refusal
    // would be a fourth.
    EXPECT_EQ(folder_entries().size(), 3U);
    // A refused creation must not close or replace the save that was open before it.
    EXPECT_EQ(call_.session.save->id, "blue-jays-2027");
}

TEST_F(SaveCommands, ANameWhoseFileIsTakenIsRefusedWithTheHoldersName) {
    small_save("caf", 100);
    // The temporary connection closes at the end of the statement, so the file is free again. The
    // stored name now differs from the id "caf", which shows that the refusal takes the name from
    // inside the file.
    db::open_save_db(file("caf")).execute("UPDATE game SET name = 'Café'");
    small_save("season-1", 100);
    db::open_save_db(file("season-1")).execute("UPDATE game SET name = 'season-1'");
    fs::create_directories(saves());
    std::ofstream(file("junk")) << "no save";
    const std::pair<const char*, const char*> cases[] = {
        {"Caf", "a save named \"Café\" already exists"},
        {"Season 1", "a save named \"season-1\" already exists"},
        // A file that reads as no save is named by the name asked for.
        {" Junk ", "a save named \"Junk\" already exists"},
    };
    for (const auto& [name, refusal] : cases) {
        EXPECT_EQ(error_of(call_("create_save", {{"name", name}})), refusal) << name;
    }
    // A file that is no save still blocks its name, and the refused creation must not overwrite
    // it.
    EXPECT_EQ(read_file(file("junk")), "no save");
    EXPECT_FALSE(call_.session.save);
}

TEST_F(CreatedSave, ListOpenCloseAndDelete) {
    const Answer list = call_("list_saves");
    ASSERT_EQ(list.value.size(), 1U);
    // Compared as text, so the order of the keys counts too. The time of last play comes from the
    // real clock and is therefore copied from the answer and checked on its own below.
    EXPECT_EQ(list.value[0].dump(),
              "{\"id\":\"blue-jays-2027\",\"name\":\"Blue Jays 2027\",\"year\":2027,\"phase\":\"preseason\","
              "\"school\":null,\"nickname\":null,\"conference\":null,\"universe\":\"Fictional D1\",\"last_played\":" +
                  std::to_string(list.value[0]["last_played"].get<std::int64_t>()) + "}");
    // A lower bound in seconds since 1970: a zero, or a count from some other starting point,
    // would fail here.
    EXPECT_GT(list.value[0]["last_played"].get<std::int64_t>(), 1700000000);

    EXPECT_EQ(error_of(call_("delete_save", {{"id", "blue-jays-2027"}})), "close this save before deleting it");
    const Answer closed = call_("close_save");
    EXPECT_TRUE(closed.ok && closed.value.is_null());
    EXPECT_FALSE(call_.session.save);

    const Answer opened = call_("open_save", {{"id", "blue-jays-2027"}});
    ASSERT_TRUE(opened.ok) << opened.value.dump();
    // Opening gives the same answer as creating did, so the save came back from its file
    // unchanged.
    EXPECT_EQ(opened.value, created_.value);
    call_("close_save");
    const Answer deleted = call_("delete_save", {{"id", "blue-jays-2027"}});
    EXPECT_TRUE(deleted.ok && deleted.value.is_null());
    // Deletion takes the companions along with the file, and closing before it leaves nothing else
    // behind.
    EXPECT_TRUE(folder_entries().empty());
    EXPECT_EQ(listed_ids(), std::vector<std::string>{});
}

TEST_F(SaveCommands, RefusalsComeInTheOrderOfTheSteps) {
    // A universe without programs is well formed but falls short of the minimum of 8, so it fails
    // on its content and not on its shape.
    json::OrderedJson tiny = serialize_universe(Universe{"Tiny", default_naming(), {}, {}});
    const Json bad_universe = Json::parse(tiny.dump());
    const Json bad_rules = {{"field", 3}};
    struct Case {
        Json args;
        std::string error;
    };
    // The first three cases drop one fault at a time. With universe, rules and name all bad, the
    // universe is reported; without the bad universe, the rules; with only the name left, the
    // name. A change in the order of the checks shows up as the wrong message.
    const Case cases[] = {
        {{{"name", "!!!"}, {"universe", bad_universe}, {"rules", bad_rules}}, "0 programs; a universe needs 8 to 512"},
        {{{"name", "!!!"}, {"rules", bad_rules}}, "a field of 3 isn't supported"},
        {{{"name", "!!!"}}, "save name needs at least one letter or number"},
        {{{"name", "   "}, {"universe", nullptr}, {"rules", nullptr}}, "save name needs at least one letter or number"},
        {{{"name", "ÃtÃ©"}, {"rules", {{"field", 64}, {"conference_weekends", 20}}}},
         "conference weekends run 6\u201314"},
        {{{"name", "ÃÃ© Â¿?"}}, "save name needs at least one letter or number"},
        // A save name is 100 characters at most: its id names its file.
        {{{"name", std::string(101, 'a')}}, "a save name is 100 characters at most"},
        {{{"name", std::string(300, 'a')}}, "a save name is 100 characters at most"},
    };
    for (const Case& c : cases) EXPECT_EQ(error_of(call_("create_save", c.args)), c.error) << c.args.dump();
    // Nothing was written: not even the saves folder.
    EXPECT_FALSE(fs::exists(saves()));
    EXPECT_FALSE(call_.session.save);
}

TEST_F(SaveCommands, ListingKeepsOnlySaveFilesNewestFirst) {
    small_save("a", 1000);
    small_save("b", 3000);
    small_save("c", 1000);
    // One is a companion file, one has no id before its extension and two end in something else.
    // Taken for saves, they would appear as extra rows, since their content is no database.
    for (const char* stray : {"b.sqlite-wal", ".sqlite", "notes.txt", "d.sqlite.bak"})
        std::ofstream(saves() / stray) << "x";
    // Equal times keep the order of the ids.
    EXPECT_EQ(listed_ids(), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(SaveCommands, SummaryNamesTheUsersProgramAndAnOldSavesUniverseIsNull) {
    small_save("mine", 5000);
    {
        // Closed at the end of the block, because the update changes the file's time and the time
        // is set again right after.
        db::Connection db = db::open_save_db(file("mine"));
        db.execute("UPDATE game SET user_program_id = 2, phase = 'recruiting'");
    }
    set_mtime(file("mine"), 5000);
    // An older schema that stores no universe, with a time twenty seconds before 1970. It sorts
    // behind the save of 5000.
    small_save("old", -20, 23);
    const Answer list = call_("list_saves");
    ASSERT_EQ(list.value.size(), 2U);
    EXPECT_EQ(list.value[0].dump(),
              "{\"id\":\"mine\",\"name\":\"Test\",\"year\":2030,\"phase\":\"recruiting\",\"school\":\"South Tech\","
              "\"nickname\":\"Rams\",\"conference\":\"West Conference\",\"universe\":null,\"last_played\":5000}");
    EXPECT_EQ(list.value[1]["id"], "old");
    EXPECT_TRUE(list.value[1]["universe"].is_null());
    // The answer never goes below zero, so the file time of -20 is given as 0.
    EXPECT_EQ(list.value[1]["last_played"], 0);  // before 1970

    // Opening migrates the old save, which then names the universe saves of its age came from.
    ASSERT_TRUE(call_("open_save", {{"id", "old"}}).ok);
    call_("close_save");
    // The migration wrote to the file, so its time is now and no longer -20. That moves "old"
    // ahead of "mine" and makes it the first row.
    EXPECT_EQ(call_("list_saves").value[0]["universe"], "Real World 2027");
}

// Each file here fails at a different point: no game row, a phase that does not exist, missing
// pages, a wrong header, plain text, no bytes, a folder and a broken link. One bad file must not
// make the whole listing fail or hide the good save.
TEST_F(SaveCommands, AnUnreadableSaveIsListedByItsFileAndTheOthersAsUsual) {
    small_save("good", 100);
    small_save("rowless", 200);
    {
        db::Connection db = db::open_save_db(file("rowless"));
        db.execute("DELETE FROM game");
    }
    small_save("phaseless", 300);
    {
        db::Connection db = db::open_save_db(file("phaseless"));
        db.execute("UPDATE game SET phase = 'spring'");
    }
    small_save("truncated", 400);
    // The header at the start survives, so the file still passes for a database and the damage
    // appears only when its pages are read.
    fs::resize_file(file("truncated"), fs::file_size(file("truncated")) / 3);
    small_save("flipped", 500);
    {
        std::fstream f(file("flipped"), std::ios::in | std::ios::out | std::ios::binary);
        // Opened for reading and writing, the stream keeps the rest of the file. Only the first 15
        // bytes change, which are the mark SQLite knows its files by.
        f.write("SQLite format 2", 15);
    }
    std::ofstream(saves() / "junk.sqlite") << "this is not a database, not even close to one................";
    std::ofstream(saves() / "empty.sqlite") << "";
    fs::create_directories(saves() / "folder.sqlite");
    // The link's target does not exist, so the name is found in the folder but the file cannot be
    // opened.
    fs::create_symlink(saves() / "nowhere", file("dangling"));
    // Taken before the listing and compared after it, to show that reading the damaged files made
    // no companions.
    const auto before = folder_entries();

    const Answer list = call_("list_saves");
    ASSERT_TRUE(list.ok) << list.value.dump();
    // One readable save and eight unreadable ones.
    ASSERT_EQ(list.value.size(), 9U) << list.value.dump();
    // "good" comes first although its time of 100 is the oldest here, as the later edits gave the
    // others the present time. Readable saves go before unreadable ones, and those follow in the
    // order of their ids.
    EXPECT_EQ(list.value[0]["id"], "good");
    EXPECT_EQ(list.value[0]["name"], "Test");
    struct Unreadable {
        std::string id;
        std::string error;  // its start: the system's own words follow some
    };
    const std::vector<Unreadable> unreadable = {
        {"dangling", "file error: No such file or directory (os error 2)"},
        {"empty", "save file is damaged: missing game row"},
        {"flipped", "save file is damaged: file is not a database"},
        {"folder", "database error: "},
        {"junk", "save file is damaged: file is not a database"},
        {"phaseless", "save file is damaged: unknown phase 'spring'"},
        {"rowless", "save file is damaged: missing game row"},
        {"truncated", "save file is damaged: "},
    };
    // Offset by one for the readable row at the front.
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        const auto& row = list.value[i + 1];
        EXPECT_EQ(row["id"], unreadable[i].id) << row.dump();
        EXPECT_EQ(row["file"], unreadable[i].id + ".sqlite") << row.dump();
        EXPECT_TRUE(row["error"].get<std::string>().starts_with(unreadable[i].error)) << row.dump();
        // Just the id, the file and the error: an unreadable save has no name or year to show.
        EXPECT_EQ(row.size(), 3U) << row.dump();
    }
    // The log names each one too, and listing wrote nothing: no file was made, grown or given a schema.
    EXPECT_NE(log_text().find("list_saves: cannot read empty: save file is damaged: missing game row"),
              std::string::npos);
    EXPECT_EQ(folder_entries(), before);
    // SQLite takes a file of zero bytes for a new, empty database. That is why the complaint is
    // about the game row and not the format, and why a careless open could write a schema into it.
    EXPECT_EQ(fs::file_size(file("empty")), 0U);
}

TEST_F(SaveCommands, AnEmptySaveFileIsRefusedAndLeftAsItIs) {
    fs::create_directories(saves());
    std::ofstream(file("empty")) << "";
    EXPECT_EQ(error_of(call_("open_save", {{"id", "empty"}})), "save file is damaged: missing game row");
    EXPECT_FALSE(call_.session.save);
    // No companions either, so the refusal came without the file being turned into a working
    // database.
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"empty.sqlite"});
    EXPECT_EQ(fs::file_size(file("empty")), 0U);
}

TEST_F(SaveCommands, SavesAreListedWhereTheirCompanionFilesCannotBeMade) {
    small_save("kept", 100);
    // A write-ahead log whose shared-memory file cannot be made (as in a read-only folder).
    std::ofstream(saves() / "kept.sqlite-wal") << "";
    // A folder sits on the name SQLite needs for its shared-memory file. This blocks it even for
    // root, whom file permissions would not stop.
    fs::create_directories(saves() / "kept.sqlite-shm");
    EXPECT_EQ(listed_ids(), std::vector<std::string>{"kept"});
    EXPECT_EQ(call_("list_saves").value[0]["name"], "Test");
}

TEST_F(SaveCommands, NoSavesFolderListsNothing) {
    EXPECT_EQ(call_("list_saves").value.dump(), "[]");
    // Listing is a read, so it must not create the folder it finds missing.
    EXPECT_FALSE(fs::exists(saves()));
}

TEST_F(SaveCommands, OpenSaveTakesOnlySaveIdsAndNamesAMissingFile) {
    fs::create_directories(saves());
    small_save("real", 100);
    // This file exists, so the refusal of "x.y" below comes from the form of the id and not from a
    // missing file.
    std::ofstream(saves() / "x.y.sqlite") << "";
    // Several of these would reach the existing file "real" if they were joined to the folder as
    // paths. They have to be refused by their form before any path is made of them.
    for (const char* id : {"../saves/real", "./real", "Real", "real.", "x.y", "", "-real", "real/"}) {
        EXPECT_EQ(error_of(call_("open_save", {{"id", id}})), "that isn't a save id") << id;
    }
    // A well-formed id gets past that check and fails on the file, with a message of its own.
    EXPECT_EQ(error_of(call_("open_save", {{"id", "ghost"}})), "no such save");
    EXPECT_FALSE(call_.session.save);
    // Refusals of this kind are ordinary answers and leave no line in the log, unlike the
    // unreadable files of a listing.
    EXPECT_EQ(log_text(), "");
}

// A save in a folder the program cannot write is refused with a text that says so, before anything is
// opened. Root writes anywhere, so the opening runs in a second process as an unprivileged user.
TEST_F(SaveCommands, OpeningASaveInAFolderThatCannotBeWrittenSaysSo) {
    small_save("kept", 100);
    // Opens the way from the saves folder up to the home itself, for without the right to enter
    // each folder the other user would fail on the path and not on the missing write permission.
    for (fs::path p = saves(); p != home_.path().parent_path(); p = p.parent_path()) {
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    }
    fs::permissions(file("kept"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Nobody may write here now, while reading and entering still work, so the file can be found
    // but no companion can be made next to it.
    fs::permissions(saves(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    test::ChildProcess child(
        [] {
            // The session is built in the child, so the opening runs there under the other user
            // from start to end.
            Session session;
            return test::error_text([&] { open_save(session, "kept"); });
        },
        /*as_other_user=*/true);
    EXPECT_EQ(child.wait(), "the saves folder cannot be written");
    // Gives the owner write permission back, which is needed to remove the folder's contents at
    // the end of the test.
    fs::permissions(saves(), fs::perms::owner_all);
    // No log or shared-memory file, which shows that the refusal came before SQLite touched the
    // save.
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"kept.sqlite"});
}

TEST_F(SaveCommands, OpeningCompletesAnOlderSaveAndReplacesTheOpenOne) {
    small_save("first", 100);
    small_save("second", 100);
    ASSERT_TRUE(call_("open_save", {{"id", "first"}}).ok);
    // An unlock waiting in the first save. It must go with that save, or the second would report
    // an achievement that was not earned in it.
    pending_unlocks(*call_.session.save).push_back(Achievement{});
    const Answer second = call_("open_save", {{"id", "second"}});
    ASSERT_TRUE(second.ok) << second.value.dump();
    EXPECT_EQ(second.value["save_id"], "second");
    EXPECT_EQ(call_.session.save->id, "second");
    EXPECT_TRUE(pending_unlocks(*call_.session.save).empty());
    db::Connection& db = call_.session.save->connection;
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM facilities"), 10);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM programs WHERE primary_color = '#3A3F44'"), 2);
}

TEST_F(SaveCommands, DeleteTakesOnlySaveIdsAndLeavesTheOpenSaveAlone) {
    // None of these has the form of an id: capitals, a double or leading dash, dots, a path and an
    // empty text. The saves folder does not exist yet, so the form alone decides.
    for (const char* id : {"My-Save", "my--save", "-my-save", "../my-save", "my.save", ""}) {
        EXPECT_EQ(error_of(call_("delete_save", {{"id", id}})), "save name needs at least one letter or number") << id;
    }
    EXPECT_EQ(error_of(call_("delete_save", {{"id", "ghost"}})), "no such save");
    // Deleted a second time, as by a second window that deleted it too.
    small_save("twice", 100);
    ASSERT_TRUE(call_("delete_save", {{"id", "twice"}}).ok);
    // A fresh harness has no memory of the first deletion and must find out from the folder that
    // the file is gone.
    EXPECT_EQ(error_of(test::Harness()("delete_save", {{"id", "twice"}})), "no such save");

    small_save("kept", 100);
    ASSERT_TRUE(call_("open_save", {{"id", "kept"}}).ok);
    // Another name for the open save's file is the open save.
    fs::create_symlink(file("kept"), file("alias"));
    // The ids "alias" and "kept" differ, so the check has to compare the files they lead to and
    // not the texts.
    EXPECT_EQ(error_of(call_("delete_save", {{"id", "alias"}})), "close this save before deleting it");
    EXPECT_TRUE(fs::exists(file("kept")));
    // The open save's id is refused even when its file is gone.
    fs::rename(file("kept"), saves() / "moved");
    // Here the file can no longer be compared, so the id itself has to settle it.
    EXPECT_EQ(error_of(call_("delete_save", {{"id", "kept"}})), "close this save before deleting it");
}

TEST_F(SaveCommands, DeleteRemovesTheCompanionsWhenThereAreAny) {
    small_save("plain", 100);
    // Makes sure the first half really covers a save without companions; their absence must not
    // count as a failed deletion.
    ASSERT_FALSE(fs::exists(saves() / "plain.sqlite-wal"));
    EXPECT_TRUE(call_("delete_save", {{"id", "plain"}}).ok);
    small_save("busy", 100);
    std::ofstream(saves() / "busy.sqlite-wal") << "";
    std::ofstream(saves() / "busy.sqlite-shm") << "";
    EXPECT_TRUE(call_("delete_save", {{"id", "busy"}}).ok);
    EXPECT_TRUE(folder_entries().empty());
}

// A save is open in one session at a time: another (a second window, the development bridge) can
// neither open nor delete it until the first closes it.
TEST_F(SaveCommands, ASaveOpenInOneSessionIsRefusedToAnother) {
    small_save("shared", 100);
    ASSERT_TRUE(call_("open_save", {{"id", "shared"}}).ok);
    test::Harness other;
    // The refusal goes by the file being in use, since the second session knows nothing of the
    // first one's state.
    EXPECT_EQ(error_of(other("open_save", {{"id", "shared"}})), "that save is open in another window or program");
    EXPECT_EQ(error_of(other("delete_save", {{"id", "shared"}})), "that save is open in another window or program");
    EXPECT_FALSE(other.session.save);
    // Opening it again where it is open is no conflict.
    ASSERT_TRUE(call_("open_save", {{"id", "shared"}}).ok);
    // One close is enough after two openings, because the second opening replaced the first and
    // left no hold on the file.
    ASSERT_TRUE(call_("close_save").ok);
    ASSERT_TRUE(other("open_save", {{"id", "shared"}}).ok);
    // The same rule the other way round: the session that had the save first gets no preference.
    EXPECT_EQ(error_of(call_("open_save", {{"id", "shared"}})), "that save is open in another window or program");
}

// An open racing a delete of the same save: either the open wins and the delete is refused, or the
// delete wins and the open finds no file. Never both, which would leave play going to a deleted file.
TEST_F(SaveCommands, OpeningAndDeletingOneSaveAtOnceNeverBothSucceed) {
    // The delay before the deletion grows by 250 microseconds a round, from 0 to 2750, so that it
    // meets the opening at different stages.
    for (int round = 0; round < 12; ++round) {
        small_save("race", 100);
        Answer opened;
        Answer deleted;
        // Both threads use the same harness and session. Their answers and the round number are
        // shared by reference, which holds because both are joined before the answers are read or
        // the round ends.
        std::thread a([&] { opened = call_("open_save", {{"id", "race"}}); });
        std::thread b([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
            deleted = call_("delete_save", {{"id", "race"}});
        });
        a.join();
        b.join();
        // Unequal means exactly one succeeded, so two refusals fail the test just as two successes
        // do.
        ASSERT_NE(opened.ok, deleted.ok) << "round " << round << ": " << opened.value.dump() << " "
                                         << deleted.value.dump();
        EXPECT_EQ(fs::exists(file("race")), opened.ok);
        // Succeeds also when the deletion won and nothing is open, so the round needs no case
        // distinction here.
        ASSERT_TRUE(call_("close_save").ok);
        // When the opening won, the file is still there and has to go before the next round makes
        // its own.
        if (opened.ok) {
            ASSERT_TRUE(call_("delete_save", {{"id", "race"}}).ok);
        }
    }
}

// Closing with nothing open counts as done and not as an error, which lets callers close without
// asking first.
TEST_F(SaveCommands, CloseSaveTwiceAnswersNullBothTimes) {
    for (int i = 0; i < 2; ++i) {
        const Answer answer = call_("close_save");
        EXPECT_TRUE(answer.ok);
        EXPECT_TRUE(answer.value.is_null());
    }
}

// Two creations of one name at once: one save is made, the other is refused, and no partial file is
// left behind.
TEST_F(SaveCommands, TwoCreationsOfOneNameMakeOneSave) {
    // A session of its own for the second creation, as two windows would have.
    test::Harness other;
    Answer first;
    Answer second;
    // "Twins" and "twins" differ as names but share the id "twins", so both threads want the same
    // file.
    std::thread a([&] { first = call_("create_save", {{"name", "Twins"}}); });
    std::thread b([&] { second = other("create_save", {{"name", "twins"}}); });
    a.join();
    b.join();
    EXPECT_NE(first.ok, second.ok) << first.value.dump() << second.value.dump();
    const std::string refusal = first.ok ? error_of(second) : error_of(first);
    // Either thread may win. The refusal carries the winner's spelling, so it also tells whose
    // name is stored in the file.
    EXPECT_EQ(refusal, first.ok ? "a save named \"Twins\" already exists" : "a save named \"twins\" already exists");
    // The winner's save is still open, hence its two companions; a partial file of the loser would
    // make a fourth entry.
    EXPECT_EQ(folder_entries(), (std::vector<std::string>{"twins.sqlite", "twins.sqlite-shm", "twins.sqlite-wal"}));
}

TEST(SaveSeed, TheKeyHashOfTheClocksNanoseconds) {
    // The hash is cast to a signed number because the seed is stored as one, so a seed may be
    // negative.
    EXPECT_EQ(save_seed(0, 0), static_cast<std::int64_t>(hash_keys(0, 0)));
    EXPECT_EQ(save_seed(1'800'000'000'000'000'000ULL, 0),
              static_cast<std::int64_t>(hash_keys(1'800'000'000'000'000'000ULL, 0)));
    // One nanosecond apart already gives another seed, so two saves made in quick succession get
    // different worlds.
    EXPECT_NE(save_seed(1'800'000'000'000'000'000ULL, 0), save_seed(1'800'000'000'000'000'001ULL, 0));
    // The second argument separates seeds taken at the same instant.
    EXPECT_NE(save_seed(5, 0), save_seed(5, 1));
    // A clock that read as zero would give exactly this seed.
    EXPECT_NE(clock_save_seed(), save_seed(0, 0));
}

}  // namespace
}  // namespace bt
