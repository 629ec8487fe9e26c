/*
 * Pins the exact text the JSON writer produces. Doubles have a format of their own and must read
 * back to the same value, while other tokens are compared with the library's dump. The append
 * functions are also called directly, since they build text piece by piece in a string the caller
 * owns.
 */
#include "engine/json/write.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bt::json {
namespace {

TEST(JsonWrite, DoublesTakeTheShortestFormThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[]{
        {60.0, "60.0"},
        {55.3, "55.3"},
        {553 / 10.0 - 7 * 0.12, "54.459999999999994"},
        {5.440183295450709, "5.440183295450709"},  // the library's own dump writes 5.4401832954507086
        {-0.0, "-0.0"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(double_text(c.value), c.text);
        // NaN is written as null, which can't be read back as a double. For -0.0 the sign is
        // checked by the text alone, because -0.0 == 0.0 holds.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(parse(c.text).get<double>(), c.value);
        }
    }
}

TEST(JsonWrite, TextIsCompactAndKeepsKeyOrder) {
    OrderedJson value = OrderedJson::object();
    value["z"] = 1;
    value["a"] = OrderedJson::array({2.5, "x\"y", nullptr, true, -3});
    value["m"] = OrderedJson::object();
    EXPECT_EQ(write_text(value), R"({"z":1,"a":[2.5,"x\"y",null,true,-3],"m":{}})");
    // Json sorts its keys, so `a` comes first although `b` was given first; OrderedJson above
    // keeps the order of insertion.
    EXPECT_EQ(write_text(Json{{"b", 1.0}, {"a", 2}}), R"({"a":2,"b":1.0})");
}

// Every token but a double is written as the library's own dump writes it.
TEST(JsonWrite, OtherTokensAreWrittenAsTheLibraryWritesThem) {
    const OrderedJson values[]{
        "plain text",
        "Jos\u00e9 N\u00fa\u00f1ez",
        "quote \" and backslash \\",
        "line\nbreak\ttab\x01\x1f\x7f",
        "en dash 2024\u201327",
        "",
        std::int64_t{-9223372036854775807LL - 1},
        std::uint64_t{18446744073709551615ULL},
        0,
        true,
        false,
        nullptr,
        OrderedJson::array(),
        OrderedJson::object(),
    };
    for (const OrderedJson& value : values) {
        SCOPED_TRACE(value.dump());
        EXPECT_EQ(write_text(value), value.dump());
        OrderedJson object = OrderedJson::object();
        // A string also serves as its own key, so the escaping of keys is compared along with that
        // of values.
        object[value.is_string() ? value.get<std::string>() : "k"] = value;
        EXPECT_EQ(write_text(object), object.dump());
    }
    std::string out;
    // append_key writes the colon itself, but commas are left to the caller.
    append_key(out, "name");
    append_string(out, "Jos\u00e9");
    out += ',';
    append_integer(out, -12);
    out += ',';
    append_unsigned(out, 7);
    EXPECT_EQ(out, "\"name\":\"Jos\u00e9\",-12,7");
    // Text that is not UTF-8 is refused as the library refuses it.
    EXPECT_THROW(write_text(OrderedJson("bad \xff byte")), nlohmann::json::type_error);
}

}  // namespace
}  // namespace bt::json
