/*
 * Sends uploaded files to the import_universe command and checks the folder it builds or the exact
 * refusal it answers. Uploads are name and text pairs built by file() and import_args(). The
 * universe.json is found by its name in any letter case, while the tables are told apart by their
 * header rows. Refused imports must leave the library folder uncreated.
 */
#include <gtest/gtest.h>

#include "app/host/files.hpp"
#include "app/universes/import_files.hpp"
#include "tests/app/universes/universe_fixture.hpp"

namespace bt {
namespace {

namespace fs = std::filesystem;
using test::UniverseLibraryTest;

const char* kPrograms =
    "school,conference,nickname,city,state,lat,lon\n"
    "S0,AAA,N,T,ST,1,2\nS1,AAA,N,T,ST,1,2\nS2,AAA,N,T,ST,1,2\nS3,AAA,N,T,ST,1,2\n"
    "S4,BBB,N,T,ST,1,2\nS5,BBB,N,T,ST,1,2\nS6,BBB,N,T,ST,1,2\nS7,BBB,N,T,ST,1,2\n";

Json file(const std::string& name, const std::string& text) { return Json{{"name", name}, {"text", text}}; }

// An empty vector still becomes a JSON array, so a call without files reaches the check for a
// programs file and does not fail as a wrong type.
Json import_args(const std::string& name, std::vector<Json> files) {
    return Json{{"name", name}, {"files", Json(std::move(files))}};
}

// The name argument is trimmed and wins over the name inside the uploaded universe.json, while the
// naming in that file is kept. The id is the name in lower case with a hyphen for the space.
TEST_F(UniverseLibraryTest, ImportBuildsAFolderFromUploads) {
    const Answer a =
        call("import_universe",
             import_args("  Home League ",
                         {file("Universe.JSON", R"({"name": "Ignored", "naming": {"finals": "Last Stand"}})"),
                          file("teams.txt", kPrograms), file("confs.csv", "Name,ABBREV\nAlpha,AAA\nBeta,BBB\n")}));
    ASSERT_TRUE(a.ok) << a.value.dump();
    EXPECT_EQ(a.value.dump(),
              R"({"id":"home-league","name":"Home League","builtin":false,"programs":8,"conferences":2,"error":null})");
    // Parsing the dump again yields a Json value whose comparison ignores key order, unlike the
    // text comparison above.
    const Json detail = Json::parse(call("universe_detail", {{"id", "home-league"}}).value.dump());
    EXPECT_EQ(detail["naming"]["finals"], "Last Stand");
    EXPECT_EQ(detail["conferences"][0], (Json{{"abbrev", "AAA"}, {"name", "Alpha"}}));
    // The upload had the columns as Name,ABBREV under another file name. The stored file has the
    // standard name, lower-case headers and abbrev first, so it is written anew and not copied.
    EXPECT_EQ(*read_utf8_file(universes() / "home-league" / "conferences.csv"), "abbrev,name\nAAA,Alpha\nBBB,Beta\n");
}

TEST_F(UniverseLibraryTest, ImportRefusals) {
    // One byte over the limit. The case below that uses it must be refused for its size and not
    // for its blank content.
    const std::string big(kMaxUniverseFileBytes + 1, ' ');
    // Positions count from 1. In the second line of the unknown field case, "naming" with its
    // quotes takes columns 1 to 8, the brace is 11 and the closing quote of "x" is 14. Errors in a
    // table name the file it would become, so the bad row in a.csv is reported under programs.csv.
    // The last three cases fail while the arguments are read, before any file is looked at.
    const std::pair<Json, std::string> cases[] = {
        {import_args("   ", {file("p.csv", kPrograms)}), "name the universe"},
        {import_args("L", {file("huge.csv", big)}), "huge.csv is over the 1 MB limit of a universe file"},
        {import_args("L", {file("universe.json", R"({"name": "a"})"), file("UNIVERSE.json", R"({"name": "b"})")}),
         "pick at most one universe.json"},
        {import_args("L", {file("universe.json", "{\"name\": \"a\",\n\"naming\": {\"x\": \"y\"}}")}),
         "universe.json: unknown field `x`, expected one of `playoff`, `series`, `series_short`, `series_trip`, "
         "`finals`, `player_of_year`, `pitcher_of_year`, `freshman_of_year`, `coach_of_year`, `all_american`, "
         "`all_conference`, `gold_glove`, `silver_slugger` at line 2 column 14"},
        {import_args("L", {file("universe.json", "{\"name\": 1}")}),
         "universe.json: invalid type: integer `1`, expected a string at line 1 column 10"},
        {import_args("L", {file("universe.json", "{\"name\": \"a\"")}),
         "universe.json: syntax error while parsing object - unexpected end of input; expected '}' at line 1 column "
         "12"},
        {import_args("L", {file("empty.csv", "\n\n")}),
         "empty.csv: no header row naming school and conference, or abbrev and name"},
        {import_args("L", {file("odd.csv", "team,league\n")}),
         "odd.csv: no header row naming school and conference, or abbrev and name"},
        {import_args("L", {file("a.csv", "abbrev,name\n"), file("b.csv", "NAME,abbrev\n")}),
         "pick one programs file and at most one conferences file"},
        {import_args("L", {file("a.csv", kPrograms), file("b.csv", "abbrev,name,school,conference\n")}),
         "pick one programs file and at most one conferences file"},
        {import_args("L", {}), "no programs file: it needs school and conference columns"},
        {import_args("L", {file("a.csv", std::string(kPrograms) + "S8,AAA,N,T,ST,95,0\n")}),
         "programs.csv, line 10: S8: location 95, 0 is off the map"},
        {import_args("Fictional D1", {file("a.csv", kPrograms)}), "a universe named \"Fictional D1\" already exists"},
        {import_args("¡¿", {file("a.csv", kPrograms)}), "the universe name needs a letter or number"},
        {Json{{"name", "L"}, {"files", Json::object()}},
         "invalid args `files` for command `import_universe`: invalid type: map, expected a sequence"},
        {Json{{"name", "L"}, {"files", Json::array({Json{{"name", "x"}}})}},
         "invalid args `files` for command `import_universe`: missing field `text`"},
        {Json{{"name", "L"}, {"files", Json::array({5})}},
         "invalid args `files` for command `import_universe`: invalid type: integer `5`, expected struct ImportFile"},
    };
    // The message is cut at 200 characters because the arguments of the oversized file dump to
    // more than a megabyte.
    for (const auto& [args, want] : cases)
        EXPECT_EQ(error("import_universe", args), want) << args.dump().substr(0, 200);
    // Checked once after all the cases, so a single one that wrote something before refusing would
    // fail here.
    EXPECT_FALSE(fs::exists(universes()));
}

TEST_F(UniverseLibraryTest, ImportAcceptsAFileOfExactlyTheLimit) {
    std::string text = kPrograms;
    // Fills the text with line breaks up to exactly the limit. The blank lines at the end must not
    // count as broken rows. The subtraction needs kPrograms to be shorter than the limit, since
    // the sizes are unsigned.
    text.append(kMaxUniverseFileBytes - text.size(), '\n');
    const Answer a = call("import_universe", import_args("Padded", {file("p.csv", text)}));
    EXPECT_TRUE(a.ok) << a.value.dump();
    // The programs file also makes a programs table when its header names both pairs.
    const std::string both = "abbrev,name,school,conference,nickname,city,state,lat,lon\n";
    // The abbrev and name columns are the same in all eight rows and the conference alternates
    // between C0 and C1, four programs each. The import has to use the school and conference
    // columns to succeed.
    std::string rows;
    for (int i = 0; i < 8; ++i) rows += "x,y,S" + std::to_string(i) + ",C" + std::to_string(i % 2) + ",N,T,ST,0,0\n";
    EXPECT_TRUE(call("import_universe", import_args("Both", {file("t.csv", both + rows)})).ok);
}

}  // namespace
}  // namespace bt
