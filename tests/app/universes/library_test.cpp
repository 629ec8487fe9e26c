/*
 * Exercises the universe library on disk: listing, saving, loading, deleting and showing folders,
 * partly by command and partly by calling the library functions. The fixture supplies a temporary
 * home, and universes() is the folder below it that the commands work on. A folder is addressed by
 * its name as an id, while its displayed name comes from universe.json. Most tests lay out folders
 * by hand, run a command and then check both the answer and what is left on disk. A broken folder
 * must show up as an error in its own row without spoiling the others.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "app/host/files.hpp"
#include "app/universes/import_files.hpp"
#include "app/universes/library.hpp"
#include "engine/universe/universe_json.hpp"
#include "support/app_error.hpp"
#include "support/child_process.hpp"
#include "tests/app/universes/universe_fixture.hpp"

namespace bt {
namespace {

namespace fs = std::filesystem;
using test::UniverseLibraryTest;

// Goes through the real serializer, so the result has the shape that save_universe expects and can
// be compared whole with what universe_detail returns.
Json builtin_named(const std::string& name) {
    Universe u = builtin_universe();
    u.name = name;
    return Json::parse(serialize_universe(u).dump());
}

// Parsing the dump turns the ordered answer into a plain Json. It serves for a list as well as for
// the single summary that a save returns.
Json summaries(const Answer& a) { return Json::parse(a.value.dump()); }

TEST_F(UniverseLibraryTest, ListWithoutFolderHoldsTheBuiltIn) {
    const Answer a = call("list_universes");
    ASSERT_TRUE(a.ok) << a.value.dump();
    EXPECT_EQ(
        a.value.dump(),
        R"([{"id":"builtin","name":"Fictional D1","builtin":true,"programs":310,"conferences":31,"error":null}])");
    // Listing must not create the folder as a side effect.
    EXPECT_FALSE(fs::exists(universes()));
}

TEST_F(UniverseLibraryTest, SavedUniversesReadBackAndAreListed) {
    const Answer saved = call("save_universe", {{"universe", builtin_named("My League")}});
    ASSERT_TRUE(saved.ok) << saved.value.dump();
    EXPECT_EQ(saved.value.dump(),
              R"({"id":"my-league","name":"My League","builtin":false,"programs":310,"conferences":31,"error":null})");
    const std::string meta = *read_utf8_file(universes() / "my-league" / "universe.json");
    // The layout of the file is fixed too: two spaces of indentation, the name first, and a line
    // break at the end.
    EXPECT_TRUE(meta.starts_with("{\n  \"name\": \"My League\",\n  \"naming\": {\n    \"playoff\": "));
    EXPECT_TRUE(meta.ends_with("\n  }\n}\n"));
    const Answer detail = call("universe_detail", {{"id", "my-league"}});
    ASSERT_TRUE(detail.ok) << detail.value.dump();
    // All programs, conferences and names survive the way to disk and back.
    EXPECT_EQ(Json::parse(detail.value.dump()), builtin_named("My League"));

    // Names that only differ in letter case are refused, quoted as given; other names take the next counter.
    EXPECT_EQ(error("save_universe", {{"universe", builtin_named("fictional d1")}}),
              "a universe named \"fictional d1\" already exists");
    EXPECT_EQ(error("save_universe", {{"universe", builtin_named("MY LEAGUE")}}),
              "a universe named \"MY LEAGUE\" already exists");
    // My-League differs from My League by more than letter case, so the name is free. Both shorten
    // to my-league, however, and the second folder takes the counter 2.
    EXPECT_EQ(summaries(call("save_universe", {{"universe", builtin_named("My-League")}}))["id"], "my-league-2");
    // No folder called builtin exists at this point. The id is reserved all the same, so the first
    // counter used is 2, and the next name with the same slug gets 3.
    EXPECT_EQ(summaries(call("save_universe", {{"universe", builtin_named("Builtin")}}))["id"], "builtin-2");
    EXPECT_EQ(summaries(call("save_universe", {{"universe", builtin_named("builtin!")}}))["id"], "builtin-3");
    const Json list = summaries(call("list_universes"));
    std::vector<std::string> names;
    for (const auto& row : list) names.push_back(row["name"]);
    // The built-in universe leads and the rest follow by name without regard to case. A space
    // sorts before a hyphen, which puts My League ahead of My-League.
    EXPECT_EQ(names, (std::vector<std::string>{"Fictional D1", "Builtin", "builtin!", "My League", "My-League"}));
}

// A save that cannot finish (here a disk that takes no more than 4 KB per file, in a second process)
// leaves no folder behind to be listed as broken.
TEST_F(UniverseLibraryTest, ASaveThatFailsHalfwayLeavesNoFolder) {
    const Universe universe = deserialize_universe(builtin_named("Half Written"));
    // The file size limit applies to a whole process, and a lowered hard limit cannot normally be
    // raised again. Setting it in a child keeps the later save in this test unaffected.
    test::ChildProcess child([&] {
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write fails
        // with error 27 instead, and the code under test gets to report it and clean up.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return test::error_text([&] { write_universe_folder(universes(), universe); });
    });
    EXPECT_EQ(child.wait(), "file error: File too large (os error 27)");
    EXPECT_EQ(summaries(call("list_universes")).size(), 1u);
    // The parent folder may stay, but it must be empty, which also rules out leftovers under a
    // temporary name.
    EXPECT_TRUE(fs::is_empty(universes()));
    // The same universe saves whole once the disk takes it.
    EXPECT_EQ(summaries(call("save_universe", {{"universe", builtin_named("Half Written")}}))["id"], "half-written");
}

TEST_F(UniverseLibraryTest, SaveRefusesBadUniversesBeforeWriting) {
    Json few = builtin_named("Few");
    // Keeps the programs at index 0 to 6, seven in all and one below the minimum.
    few["programs"].erase(few["programs"].begin() + 7, few["programs"].end());
    Json punctuation = builtin_named("Ñ!! ¿?");
    Json missing = builtin_named("x");
    missing.erase("programs");
    const std::pair<Json, std::string> cases[] = {
        {few, "7 programs; a universe needs 8 to 512"},
        {punctuation, "the universe name needs a letter or number"},
        {builtin_named(""), "the universe needs a name"},
        {missing, "invalid args `universe` for command `save_universe`: missing field `programs`"},
        {Json(5),
         "invalid args `universe` for command `save_universe`: invalid type: integer `5`, expected struct Universe"},
    };
    for (const auto& [universe, want] : cases) EXPECT_EQ(error("save_universe", {{"universe", universe}}), want);
    // No refused case has even created the library folder.
    EXPECT_FALSE(fs::exists(universes()));
    // A folder that does not load still blocks its name.
    fs::create_directories(universes() / "taken");
    // "Taken!" is not the name of the empty folder, but its slug is taken, and that path exists.
    // The save moves on to the counter 2 and does not write into a folder it did not make.
    EXPECT_EQ(summaries(call("save_universe", {{"universe", builtin_named("Taken!")}}))["id"], "taken-2");
}

TEST_F(UniverseLibraryTest, ListSortsNamesAndSkipsWhatIsNoUniverse) {
    // The folder names run against the order of the universe names, so a list sorted by id would
    // be noticed.
    make_folder("z-folder", R"({"name": "alpha team"})");
    make_folder("a-folder", R"({"name": "Zeta"})");
    make_folder("m-folder", R"({"name": "Beta"})");
    // This name and the next are no slugs, because of the capitals and space here and the double
    // hyphen there. Neither folder is listed, although both hold a programs file.
    make_folder("My League");
    make_folder("my--league");
    write(universes() / "plain-file", "x");
    write(universes() / "broken" / "universe.json", R"({"name": "Broken One"})");
    const Json list = summaries(call("list_universes"));
    std::vector<std::string> rows;
    for (const auto& row : list) rows.push_back(row["id"].get<std::string>() + "=" + row["name"].get<std::string>());
    // Comparing bytes would put "Beta" before "alpha team", so this order shows that case is
    // ignored. The built-in one stays first although "Fictional D1" would sort later.
    EXPECT_EQ(rows, (std::vector<std::string>{"builtin=Fictional D1", "z-folder=alpha team", "m-folder=Beta",
                                              "broken=Broken One", "a-folder=Zeta"}));
    // A slug folder without programs is listed with its error and a count of 0, not skipped, so
    // the user can see why it is unusable.
    EXPECT_EQ(list[3]["error"], "no programs.csv");
    EXPECT_EQ(list[3]["programs"], 0);
    EXPECT_EQ(list[1]["programs"], 8);
    EXPECT_EQ(list[1]["conferences"], 2);
    EXPECT_EQ(error("universe_detail", {{"id", "broken"}}), "no programs.csv");
}

TEST_F(UniverseLibraryTest, AFolderNestedTooDeeplyIsThatUniversesProblem) {
    make_folder("fine", R"({"name": "Fine"})");
    make_folder("deep", std::string(20'000, '['));
    // The text before the run of braces is 27 characters long and its outer brace is level 1. The
    // 64th brace of the run opens level 65, at column 27 + 64 = 91.
    make_folder("deep-name", "{\"name\": \"Deep\", \"naming\": " + std::string(100, '{') + "}");
    const Json list = summaries(call("list_universes"));
    ASSERT_EQ(list.size(), 4u) << list.dump();
    EXPECT_EQ(list[1]["id"], "deep");
    // 64 levels are allowed and the 65th bracket is refused, so the parser stops at column 65 and
    // does not descend through all 20,000.
    EXPECT_EQ(list[1]["error"], "universe.json: nesting deeper than 64 levels at line 1 column 65");
    EXPECT_EQ(list[2]["id"], "deep-name");
    EXPECT_EQ(list[2]["error"], "universe.json: nesting deeper than 64 levels at line 1 column 91");
    EXPECT_EQ(list[3]["name"], "Fine");
    EXPECT_EQ(list[3]["error"], nullptr);
    // An upload passes the same depth check as a file on disk and gives the same message.
    EXPECT_EQ(error("import_universe",
                    {{"name", "Upload"},
                     {"files", Json::array({{{"name", "universe.json"}, {"text", std::string(20'000, '[')}}})}}),
              "universe.json: nesting deeper than 64 levels at line 1 column 65");
}

// A file over the limit of a universe file is not read on: it is the problem of its universe.
TEST_F(UniverseLibraryTest, AFileOverTheLimitIsThatUniversesProblem) {
    make_folder("fine", R"({"name": "Fine"})");
    write(make_folder("big-programs", R"({"name": "Big Programs"})") / "programs.csv",
          std::string(kMaxUniverseFileBytes + 1, '\n'));
    // This folder has no universe.json, so it is listed under its folder name. The folder with the
    // oversized universe.json falls back in the same way, since its name cannot be read.
    write(make_folder("big-conferences") / "conferences.csv", std::string(kMaxUniverseFileBytes + 1, '\n'));
    make_folder("big-meta", std::string(kMaxUniverseFileBytes + 1, ' '));
    const Json list = summaries(call("list_universes"));
    std::vector<std::string> rows;
    for (const auto& row : list) {
        rows.push_back(row["id"].get<std::string>() + "=" + row["name"].get<std::string>() + ": " +
                       (row["error"].is_null() ? "ok" : row["error"].get<std::string>()));
    }
    // "Big Programs" comes before "big-conferences" because, with case ignored, the names first
    // differ at the space and the hyphen.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "builtin=Fictional D1: ok",
                        "big-programs=Big Programs: programs.csv is over the 1 MB limit of a universe file",
                        "big-conferences=big-conferences: conferences.csv is over the 1 MB limit of a universe file",
                        "big-meta=big-meta: universe.json is over the 1 MB limit of a universe file",
                        "fine=Fine: ok",
                    }));
    // Asking for the details of a broken universe answers the same problem that the list shows.
    EXPECT_EQ(error("universe_detail", {{"id", "big-programs"}}),
              "programs.csv is over the 1 MB limit of a universe file");
}

TEST_F(UniverseLibraryTest, DetailResolvesOnlySlugs) {
    make_folder("builtin", R"({"name": "Impostor"})");
    // Each of these breaks the form of an id: capitals, a doubled or leading hyphen, an
    // underscore, dots or slashes, or no text at all. They are refused by form, so a path such as
    // ../x does not lead out of the library folder.
    for (const char* id : {"My-League", "my--league", "-my-league", "my_league", "../x", "a/b", ".", ""}) {
        EXPECT_EQ(error("universe_detail", {{"id", id}}), "that universe isn't in the library") << id;
    }
    // A well-formed id without a folder gets a different text. A plain file of that name counts as
    // no folder.
    EXPECT_EQ(error("universe_detail", {{"id", "nowhere"}}), "no such universe");
    write(universes() / "a-file", "");
    EXPECT_EQ(error("universe_detail", {{"id", "a-file"}}), "no such universe");
    // The id still means the built-in universe, although a folder of that name is on disk.
    EXPECT_EQ(summaries(call("universe_detail", {{"id", "builtin"}}))["name"], "Fictional D1");
    // The built-in universe's id is reserved: a folder of that name is listed once, as a problem, under an
    // id that no command resolves, so it is never taken for the built-in one.
    const Json list = summaries(call("list_universes"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["id"], "builtin");
    EXPECT_EQ(list[0]["builtin"], true);
    EXPECT_EQ(list[1]["id"], "builtin (folder)");
    EXPECT_EQ(list[1]["name"], "Impostor");
    EXPECT_EQ(list[1]["builtin"], false);
    EXPECT_EQ(list[1]["error"], "the folder name builtin is reserved for the built-in universe: rename the folder");
    // The space and parentheses keep this id from being a slug, so neither the details nor the
    // deletion can reach the folder through it.
    EXPECT_EQ(error("universe_detail", {{"id", "builtin (folder)"}}), "that universe isn't in the library");
    EXPECT_EQ(error("delete_universe", {{"id", "builtin (folder)"}}), "that universe isn't in the library");
    EXPECT_EQ(error("universe_detail", {{"id", 3}}),
              "invalid args `id` for command `universe_detail`: invalid type: integer `3`, expected a string");
}

TEST_F(UniverseLibraryTest, LoadingAFolder) {
    // Returns the problem text, or an empty string when the folder loads, so comparing with ""
    // below means success.
    const auto load_error = [&](const fs::path& folder) {
        auto loaded = load_universe_folder(folder);
        return std::holds_alternative<std::string>(loaded) ? std::get<std::string>(loaded) : "";
    };
    // Only programs.csv: named after the folder, the default naming, conferences formed from the programs.
    auto plain = load_universe_folder(make_folder("plain"));
    ASSERT_TRUE(std::holds_alternative<Universe>(plain));
    EXPECT_EQ(std::get<Universe>(plain).name, "plain");
    // Without a conferences file the abbreviation serves as the name too.
    EXPECT_EQ(std::get<Universe>(plain).conferences, (std::vector<Conference>{{"C0", "C0"}, {"C1", "C1"}}));

    // The name "x" stands before the faulty value, yet it is not used: a file that fails as a
    // whole gives no name, and the folder name stands in. Column 11 of the second line is where
    // the 5 is.
    const auto damaged = make_folder("damaged", "{\"name\": \"x\",\n\"naming\": 5}");
    EXPECT_EQ(universe_folder_name(damaged), "damaged");
    EXPECT_EQ(load_error(damaged),
              "universe.json: invalid type: integer `5`, expected struct Naming at line 2 column 11");
    // 38 characters reach just past the comma after the field name. The list of accepted fields
    // that follows is left out.
    EXPECT_EQ(load_error(make_folder("unknown", R"({"name": "u", "naming": {"trophy": "x"}})")).substr(0, 38),
              "universe.json: unknown field `trophy`,");
    // An empty text is an error, unlike a missing field, which takes the default.
    EXPECT_EQ(load_error(make_folder("empty", R"({"name": "e", "naming": {"playoff": ""}})")),
              "naming.playoff needs 1–100 characters without control characters");

    auto real = load_universe_folder(make_folder(
        "real",
        R"({"name": "Real World 2027", "naming": {"gold_glove": "Fielding Award", "player_of_year": "Player of the Year"}})"));
    ASSERT_TRUE(std::holds_alternative<Universe>(real));
    EXPECT_EQ(std::get<Universe>(real).name, "Real World 2027");
    // The file asks for "Fielding Award", but the loaded universe says "Gold Glove", so for a
    // folder of this name the file does not decide the name of that award.
    EXPECT_EQ(std::get<Universe>(real).naming.gold_glove, "Gold Glove");
    EXPECT_EQ(std::get<Universe>(real).naming.silver_slugger, "Silver Slugger");
    EXPECT_EQ(std::get<Universe>(real).naming.playoff, "National Tournament");
    auto other_case = load_universe_folder(make_folder("real2", R"({"name": "real world 2027"})"));
    // The same name in lower case, with no naming in the file, gets exactly the default names.
    EXPECT_EQ(std::get<Universe>(other_case).naming, default_naming());

    // A conferences file that is not UTF-8 reads as absent; a universe.json that cannot be read is the
    // system's error.
    const auto latin = make_folder("latin");
    // The byte E9 is an accented e in Latin-1 but is not valid UTF-8 when a line break follows it.
    // The folder still loads, with its conferences formed from the programs.
    write(latin / "conferences.csv", "abbrev,name\nC0,Caf\xE9\n");
    EXPECT_EQ(load_error(latin), "");
    const auto folder_meta = make_folder("folder-meta");
    // A folder in the place of universe.json exists but cannot be read as a file. That must not be
    // mistaken for a missing file, which would load with default names.
    fs::create_directories(folder_meta / "universe.json");
    EXPECT_EQ(load_error(folder_meta), "Is a directory (os error 21)");
    EXPECT_EQ(universe_folder_name(folder_meta), "folder-meta");
    // Problems in the CSV files carry their file and line.
    write(latin / "programs.csv", "conference,school,nickname,city,state,lat,lon\nC0,S,N,T,ST,x,1\n");
    EXPECT_EQ(load_error(latin), "programs.csv, line 2: latitude \"x\" isn't a number");
}

TEST_F(UniverseLibraryTest, DeleteRemovesOnlyUniverseFolders) {
    EXPECT_EQ(error("delete_universe", {{"id", "builtin"}}), "that universe isn't in the library");
    // This path would lead back to the library folder itself. It fails the slug check before any
    // path is used.
    EXPECT_EQ(error("delete_universe", {{"id", "../universes"}}), "that universe isn't in the library");
    EXPECT_EQ(error("delete_universe", {{"id", "missing"}}), "no such universe");
    // Deleted a second time, as by a second window that deleted it too.
    make_folder("twice");
    EXPECT_TRUE(call("delete_universe", {{"id", "twice"}}).ok);
    EXPECT_EQ(error("delete_universe", {{"id", "twice"}}), "no such universe");

    const auto crowded = make_folder("crowded", R"({"name": "c"})");
    // One extra file, even a hidden one, blocks the deletion.
    write(crowded / ".hidden", "");
    EXPECT_EQ(error("delete_universe", {{"id", "crowded"}}), "that folder holds other files; remove it by hand");
    // The folder is examined before anything is removed, so a refusal leaves the programs file in
    // place.
    EXPECT_TRUE(fs::exists(crowded / "programs.csv"));
    const auto nested = make_folder("nested");
    // The name alone is not enough: a folder called conferences.csv counts as something foreign,
    // because it could hold more files.
    fs::create_directories(nested / "conferences.csv");
    EXPECT_EQ(error("delete_universe", {{"id", "nested"}}), "that folder holds other files; remove it by hand");

    const auto only = make_folder("only");
    EXPECT_TRUE(call("delete_universe", {{"id", "only"}}).ok);
    EXPECT_FALSE(fs::exists(only));
    fs::create_directories(universes() / "empty");
    // An empty folder holds nothing foreign and can go, although it would not load as a universe.
    EXPECT_TRUE(call("delete_universe", {{"id", "empty"}}).ok);

    // A universe folder that is a link goes as a link: the folder it points at stays whole.
    const auto outside = home.path() / "outside";
    write(outside / "programs.csv", "keep");
    fs::create_directory_symlink(outside, universes() / "linked");
    EXPECT_TRUE(call("delete_universe", {{"id", "linked"}}).ok);
    // symlink_status looks at the link itself, so this would also notice a link left behind with
    // no target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(universes() / "linked")));
    EXPECT_TRUE(fs::exists(outside / "programs.csv"));
    // A universe file that is a link to a file outside: the link goes, the file stays.
    const auto with_link = make_folder("with-link");
    // Replaces the real file with a link of the same name, so the folder contains only names that
    // belong to a universe.
    fs::remove(with_link / "programs.csv");
    fs::create_symlink(outside / "programs.csv", with_link / "programs.csv");
    EXPECT_TRUE(call("delete_universe", {{"id", "with-link"}}).ok);
    EXPECT_TRUE(fs::exists(outside / "programs.csv"));
}

TEST_F(UniverseLibraryTest, ShowFilesOpensFolders) {
    EXPECT_EQ(error("show_universe_files", {{"id", "Not A Slug"}}), "that universe isn't in the library");
    // The library folder is created even though the id was refused, and nothing has been opened
    // yet.
    EXPECT_TRUE(fs::is_directory(universes()));
    EXPECT_FALSE(shell.opened.has_value());
    EXPECT_TRUE(call("show_universe_files", {{"id", "builtin"}}).ok);
    // The built-in universe has no folder of its own, so the library folder is opened in its
    // place.
    EXPECT_EQ(shell.opened, universes());
    // A missing folder and a plain file get the same text as a malformed id here, unlike in
    // universe_detail, which answers "no such universe".
    EXPECT_EQ(error("show_universe_files", {{"id", "absent"}}), "that universe isn't in the library");
    write(universes() / "a-file", "");
    EXPECT_EQ(error("show_universe_files", {{"id", "a-file"}}), "that universe isn't in the library");
    make_folder("mine");
    EXPECT_TRUE(call("show_universe_files", {{"id", "mine"}}).ok);
    // The shell records the path it was asked to open, so the test can check it without starting a
    // file manager.
    EXPECT_EQ(shell.opened, universes() / "mine");
}

}  // namespace
}  // namespace bt
