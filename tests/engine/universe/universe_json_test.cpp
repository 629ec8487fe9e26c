/*
 * Checks how universes, naming sets and meta headers are read from JSON and written back,
 * including the exact text of refusals. Small builders make a valid document, a test changes one
 * part of it, and the reader's result or its ReadError message is compared with a literal.
 * Universes and namings are read from parsed Json values, so their messages carry no position,
 * while meta is read from raw text and its messages end in a line and column. The last tests pin
 * the written key order, a round trip and the embedded real-world names.
 */
#include "engine/universe/universe_json.hpp"

#include <gtest/gtest.h>

#include "tests/support/thrown.hpp"

namespace bt {
namespace {

using json::Json;

// Gives the message of the ReadError, or "(nothing thrown)" when the read succeeds, so accepted
// and refused inputs can be compared in the same way.
std::string universe_error(const Json& value) {
    return test::thrown_message<json::ReadError>([&] { deserialize_universe(value); });
}

std::string naming_error(const Json& value) {
    return test::thrown_message<json::ReadError>([&] { deserialize_naming(value); });
}

// lat is written as the integer 40 and lon as a fraction, so a successful read also shows that a
// whole number is accepted where a double is wanted.
Json program_json() {
    return Json::parse(R"({"conference": "AAA", "school": "S", "nickname": "N", "city": "C", "state": "ST",
                          "lat": 40, "lon": -90.25, "prestige": 50, "primary": "#000000", "secondary": "#FFFFFF"})");
}

// Leaves out `naming`, which has a default, but must give `conferences` even when empty, because
// the reader refuses a universe without it.
Json universe_json(Json programs = Json::array()) {
    return Json{{"name", "U"}, {"conferences", Json::array()}, {"programs", std::move(programs)}};
}

// All 13 naming keys in the order the reader lists them. The Naming test and the Meta test both
// append this text, so a new key has to be added here too.
const char* kExpectedKeys =
    "one of `playoff`, `series`, `series_short`, `series_trip`, `finals`, `player_of_year`, `pitcher_of_year`, "
    "`freshman_of_year`, `coach_of_year`, `all_american`, `all_conference`, `gold_glove`, `silver_slugger`";

TEST(UniverseJson, ReadsObjectsAndArrays) {
    const Universe u = deserialize_universe(universe_json(Json::array({program_json()})));
    EXPECT_EQ(u.naming, default_naming());
    ASSERT_EQ(u.programs.size(), 1u);
    EXPECT_EQ(u.programs[0], (Program{"AAA", "S", "N", "C", "ST", 40.0, -90.25, 50, "#000000", "#FFFFFF"}));
    // An unknown top-level key is ignored whatever its value. This differs from the naming object,
    // where a key outside the list is an error.
    Json with_id = universe_json();
    with_id["id"] = Json::array({1, 2});
    EXPECT_EQ(universe_error(with_id), "(nothing thrown)");
    // A struct may also come as an array with its fields by position: name, naming, conferences,
    // programs. The empty object in second place gives the default naming, so both forms must read
    // as equal.
    EXPECT_EQ(deserialize_universe(Json::array({"U", Json::object(), Json::array(), Json::array()})),
              deserialize_universe(universe_json()));
    Json empty_naming = universe_json();
    empty_naming["naming"] = Json::object();
    EXPECT_EQ(deserialize_universe(empty_naming).naming, default_naming());
}

TEST(UniverseJson, RefusalsUseTheReadersTexts) {
    // Sets one key of an otherwise valid program, so the expected message can only come from that
    // field.
    const auto program_with = [](const char* key, Json value) {
        Json p = program_json();
        if (value.is_discarded())
            p.erase(key);
        else
            p[key] = std::move(value);
        return universe_json(Json::array({p}));
    };
    // A null naming is not the same as an absent one: the default applies when the key is missing,
    // and null is refused.
    Json naming_null = universe_json();
    naming_null["naming"] = nullptr;
    Json programs_object = universe_json();
    programs_object["programs"] = Json::object();
    // With two fields missing, the message names `school`, which comes before `secondary` in field
    // order, and the reader stops there.
    Json no_school = program_json();
    no_school.erase("school");
    no_school.erase("secondary");
    // The length in a short-array message is the position of the first required element that is
    // absent. For ["U"] position 1 is naming, which may be left out, so position 2 (conferences)
    // fails and the text says 2, not 1. Prestige is held to the range of u8 alone: 100 passes, 300
    // and -1 do not, and 50.0 is refused because it is a floating point number, although its value
    // is whole.
    const struct {
        Json value;
        std::string want;
    } cases[] = {
        {Json("text"), "invalid type: string \"text\", expected struct Universe"},
        {Json{{"name", "U"}}, "missing field `conferences`"},
        {Json::array({"U"}), "invalid length 2, expected struct Universe with 4 elements"},
        {Json::array(), "invalid length 0, expected struct Universe with 4 elements"},
        {Json::array({"U", Json::object(), Json::array(), Json::array(), 5}),
         "invalid length 5, expected fewer elements in array"},
        {naming_null, "invalid type: null, expected struct Naming"},
        {programs_object, "invalid type: map, expected a sequence"},
        {program_with("prestige", 100), "(nothing thrown)"},
        {program_with("prestige", 300), "invalid value: integer `300`, expected u8"},
        {program_with("prestige", -1), "invalid value: integer `-1`, expected u8"},
        {program_with("prestige", 50.0), "invalid type: floating point `50.0`, expected u8"},
        {program_with("lat", "40"), "invalid type: string \"40\", expected f64"},
        {program_with("city", nullptr), "invalid type: null, expected a string"},
        {universe_json(Json::array({no_school})), "missing field `school`"},
        {universe_json(Json::array({Json::array({"AAA", "S"})})),
         "invalid length 2, expected struct Program with 10 elements"},
    };
    for (const auto& c : cases) EXPECT_EQ(universe_error(c.value), c.want) << c.value.dump();
}

TEST(NamingJson, FillsDefaultsAndRefusesStrangers) {
    // A partial object overrides just the keys it holds, and the others keep their defaults.
    Naming only_playoff = default_naming();
    only_playoff.playoff = "Big Dance";
    EXPECT_EQ(deserialize_naming(Json{{"playoff", "Big Dance"}}), only_playoff);
    EXPECT_EQ(deserialize_naming(Json::object()), default_naming());
    // The array form fills fields from the front, so two elements set playoff and series and leave
    // the other 11 at their defaults.
    Naming two = default_naming();
    two.playoff = "A";
    two.series = "B";
    EXPECT_EQ(deserialize_naming(Json::array({"A", "B"})), two);
    // An empty string counts as a given value and is not replaced by the default.
    EXPECT_EQ(deserialize_naming(Json{{"playoff", ""}}).playoff, "");
    // Keys are matched with case, so `Playoff` is a stranger.
    EXPECT_EQ(naming_error(Json{{"Playoff", "x"}}), std::string("unknown field `Playoff`, expected ") + kExpectedKeys);
    EXPECT_EQ(naming_error(Json{{"playoff", nullptr}}), "invalid type: null, expected a string");
    EXPECT_EQ(naming_error(Json(3)), "invalid type: integer `3`, expected struct Naming");
    // One element more than the 13 fields is refused, whereas a shorter array is completed with
    // defaults.
    EXPECT_EQ(naming_error(Json(std::vector<std::string>(14, "x"))),
              "invalid length 14, expected fewer elements in array");
}

TEST(MetaJson, ReadsUniverseJsonTexts) {
    // Meta takes the name and naming from a universe text and passes over other keys such as
    // `extra`. It does not ask for conferences or programs.
    const Meta meta = deserialize_meta("{\"name\": \"Mine\", \"extra\": 1, \"naming\": {\"finals\": \"Last Round\"}}");
    EXPECT_EQ(meta.name, "Mine");
    EXPECT_EQ(meta.naming.finals, "Last Round");
    EXPECT_EQ(deserialize_meta("[\"Mine\"]").naming, default_naming());
    const auto error = [](std::string_view text) {
        return test::thrown_message<json::ReadError>([&] { deserialize_meta(text); });
    };
    EXPECT_EQ(error("{\"name\": \"a\"}\n{\"name\": \"b\"}"), "trailing characters at line 2 column 1");
    EXPECT_EQ(error("{\"name\": \"a\", \"name\": \"b\"}"), "duplicate field `name` at line 1 column 20");
    EXPECT_EQ(error("{\n  \"name\": \"a\",\n  \"naming\": {\"gold\": \"x\"}\n}"),
              std::string("unknown field `gold`, expected ") + kExpectedKeys + " at line 3 column 19");
    // A missing field is known only once the object closes, so the position is that of the last
    // brace, column 14.
    EXPECT_EQ(error("{\"naming\": {}}"), "missing field `name` at line 1 column 14");
    // Meta has two positions. The empty array is a valid naming, and the 3 at column 11 is
    // reported as trailing characters, not as a wrong length as in the parsed form.
    EXPECT_EQ(error("[\"a\", [], 3]"), "trailing characters at line 1 column 11");
}

TEST(UniverseJson, WritesKeysInOrder) {
    Universe u{"U",
               default_naming(),
               {{"AAA", "Alpha"}},
               {{"AAA", "S", "N", "C", "ST", 40.0, 42.335, 8, "#000000", "#FFFFFF"}}};
    const std::string text = serialize_universe(u).dump();
    EXPECT_TRUE(text.starts_with("{\"name\":\"U\",\"naming\":{\"playoff\":\"National Tournament\",\"series\":"))
        << text;
    // A whole double keeps its ".0", so lat is written as 40.0 while the integer prestige stays a
    // plain 8. The search covers the end of the text; the naming values in between are checked by
    // the round trip below.
    EXPECT_NE(
        text.find("\"conferences\":[{\"abbrev\":\"AAA\",\"name\":\"Alpha\"}],\"programs\":[{\"conference\":\"AAA\","
                  "\"school\":\"S\",\"nickname\":\"N\",\"city\":\"C\",\"state\":\"ST\",\"lat\":40.0,\"lon\":42.335,"
                  "\"prestige\":8,\"primary\":\"#000000\",\"secondary\":\"#FFFFFF\"}]}"),
        std::string::npos)
        << text;
    EXPECT_EQ(deserialize_universe(Json::parse(text)), u);
}

TEST(RealWorldNaming, IsEmbeddedAndUpgradesAwards) {
    const Naming real = real_world_naming();
    EXPECT_EQ(real.playoff, "NCAA Tournament");
    EXPECT_EQ(real.series_trip, "Omaha");
    EXPECT_EQ(real.silver_slugger, "Silver Slugger");
    EXPECT_EQ(parse_real_world_naming().size(), 13u);
    // The byte count pins the whole written meta text, so a changed name or spacing that alters
    // its length shows up here.
    EXPECT_EQ(write_meta_text({std::string(kRealWorldUniverseName), real}).size(), 533u);
    // Starts from the defaults with one award renamed by hand. The upgrade must give "Gold Glove"
    // for the untouched award, keep "Bats", and leave playoff at its default instead of taking the
    // real-world tournament name.
    Naming n = default_naming();
    n.silver_slugger = "Bats";
    n.player_of_year = "Player of the Year";
    const Naming upgraded = upgrade_award_names(n);
    EXPECT_EQ(upgraded.gold_glove, "Gold Glove");
    EXPECT_EQ(upgraded.silver_slugger, "Bats");
    EXPECT_EQ(upgraded.playoff, "National Tournament");
}

}  // namespace
}  // namespace bt
