/*
 * Reads typed values out of trees built in code, and pins the wording of the errors. error_reading
 * covers plain types, while read_pair drives StructReader over a struct with one required and one
 * optional field. An empty message means that nothing was thrown.
 */
#include "engine/json/read.hpp"

#include <gtest/gtest.h>

namespace bt::json {
namespace {

template <typename T>
std::string error_reading(const Json& value) {
    try {
        read<T>(value);
    } catch (const ReadError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonRead, IntegersCheckKindAndRange) {
    EXPECT_EQ(read<std::int64_t>(Json(-5)), -5);
    EXPECT_EQ(read<std::uint8_t>(Json(255)), 255);
    // A number of the right kind but out of range is an invalid value, so 255 fits u8 and 256
    // doesn't. A value of another kind is an invalid type, and a boolean doesn't pass as an
    // integer.
    EXPECT_EQ(error_reading<std::uint8_t>(Json(256)), "invalid value: integer `256`, expected u8");
    EXPECT_EQ(error_reading<std::uint32_t>(Json(-1)), "invalid value: integer `-1`, expected u32");
    EXPECT_EQ(error_reading<std::int64_t>(Json(true)), "invalid type: boolean `true`, expected i64");
    EXPECT_EQ(error_reading<std::int64_t>(Json::object()), "invalid type: map, expected i64");
    EXPECT_EQ(error_reading<std::string>(Json(3)), "invalid type: integer `3`, expected a string");
    EXPECT_EQ(error_reading<bool>(Json("x")), "invalid type: string \"x\", expected a boolean");
}

struct Pair {
    std::string name;
    std::optional<std::int64_t> value;
};

Pair read_pair(const Json& v) {
    StructReader r(v, "Pair", {"name", "value"});
    return {r.field<std::string>("name"), r.optional_field<std::int64_t>("value")};
}

TEST(JsonRead, StructsReadFromObjectsOrArrays) {
    EXPECT_EQ(read_pair(Json{{"name", "a"}, {"value", 2}, {"other", 1}}).value, 2);
    // Array elements fill the fields by position. One element is enough because the field left
    // over is optional, whereas an empty array lacks the required name.
    EXPECT_EQ(read_pair(Json::array({"b"})).name, "b");
    EXPECT_FALSE(read_pair(Json{{"name", "a"}}).value.has_value());

    auto message = [](const Json& v) {
        try {
            read_pair(v);
        } catch (const ReadError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message(Json{{"value", 1}}), "missing field `name`");
    EXPECT_EQ(message(Json::array()), "invalid length 0, expected struct Pair with 2 elements");
    EXPECT_EQ(message(Json::array({"a", 1, 2})), "invalid length 3, expected fewer elements in array");
    EXPECT_EQ(message(Json(nullptr)), "invalid type: null, expected struct Pair");
}

TEST(JsonRead, UnknownFieldsAreRefusedWhenAsked) {
    try {
        // The key check runs in the constructor, before any field is asked for. FAIL catches the
        // case where it doesn't throw.
        StructReader r(Json{{"x", 1}}, "S", {"a", "b", "c"}, /*deny_unknown=*/true);
        FAIL();
    } catch (const ReadError& e) {
        EXPECT_STREQ(e.what(), "unknown field `x`, expected one of `a`, `b`, `c`");
    }
}

}  // namespace
}  // namespace bt::json
