/*
 * Tests JSON conversion of the enumerations and the small writers built around it. Reading accepts
 * only exact texts and reports refusals through ReadError, while writing gives the same texts in
 * both ordered and plain JSON. The field writers append to an object the caller supplies, so the
 * order of calls sets the order of keys.
 */
#include "engine/core/enum_json.hpp"

#include <gtest/gtest.h>

#include "tests/support/thrown.hpp"

namespace bt {
namespace {

using json::Json;
using json::OrderedJson;

// Returns the message of the ReadError that the read must throw. Position is the default, so only
// other enumerations need naming.
template <typename E = Position>
std::string read_error(const Json& value) {
    return test::thrown_message<json::ReadError>([&] { json::read<E>(value); });
}

// The refusal lists the accepted texts in declared order, which is why SS stands before 3B. A
// number is refused for its type before any text is compared.
TEST(EnumJson, EnumerationsReadFromTheirTextsOnly) {
    EXPECT_EQ(json::read<Position>(Json("1B")), Position::FirstBase);
    EXPECT_EQ(json::read<Phase>(Json("class_rankings")), Phase::ClassRankings);
    EXPECT_EQ(read_error(Json("ss")),
              "unknown variant `ss`, expected one of `C`, `1B`, `2B`, `SS`, `3B`, `LF`, `CF`, `RF`, `DH`, `SP`, "
              "`RP`");
    EXPECT_EQ(read_error(Json(3)), "invalid type: integer `3`, expected a string");
    EXPECT_EQ(read_error<Hand>(Json("X")), "unknown variant `X`, expected one of `L`, `R`, `S`");
}

TEST(EnumJson, EnumerationsWriteAsTheirTexts) {
    const OrderedJson j = {{"phase", Phase::RegularSeason}, {"grade", Grade::BPlus}, {"bats", Hand::Right}};
    EXPECT_EQ(j.dump(), R"({"phase":"regular_season","grade":"B+","bats":"R"})");
    Json plain;
    plain["finish"] = Finish::Champion;
    EXPECT_EQ(plain.dump(), R"({"finish":"champion"})");
}

// write_position_code fills the whole value, whereas the others add one key to an existing object.
TEST(EnumJson, ValueWriters) {
    OrderedJson code;
    write_position_code(Position::SP, code);
    EXPECT_EQ(code.dump(), R"("SP")");

    OrderedJson object = OrderedJson::object();
    object["id"] = 7;
    write_position_field(object, "position", Position::CF);
    // The record lists secondary first; the entry still writes primary first.
    Colors colors;
    colors.secondary = "#F2EFE6";
    colors.primary = "#3A3F44";
    write_colors_field(object, colors);
    EXPECT_EQ(object.dump(), R"({"id":7,"position":"CF","colors":{"primary":"#3A3F44","secondary":"#F2EFE6"}})");

    // An empty optional is written as null, but an empty array stays an array. The optional writer
    // also takes an enumeration and writes its text, not its index.
    OrderedJson entries = OrderedJson::object();
    write_optional_small_int_field(entries, "zone", Position::SS);
    write_optional_small_int_field(entries, "playing", std::nullopt);
    write_int_array_field(entries, "ratings", std::vector<std::int32_t>{61, -3, 80});
    write_int_array_field(entries, "ovr_at", {});
    EXPECT_EQ(entries.dump(), R"({"zone":"SS","playing":null,"ratings":[61,-3,80],"ovr_at":[]})");
}

}  // namespace
}  // namespace bt
