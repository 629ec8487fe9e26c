/*
 * Compares whole error messages, positions included, from parsing text and from reading it into
 * types. Malformed text goes through parse_error, while well-formed JSON of the wrong shape goes
 * through text_error, which reads it as a list of Point. Both turn a ReadError into its message,
 * with "(nothing thrown)" standing for accepted input. The last test reads a tree that is already
 * parsed, so its error has a path but no position.
 */
#include <gtest/gtest.h>

#include "engine/json/read.hpp"
#include "engine/text/unicode.hpp"
#include "tests/support/thrown.hpp"

namespace bt::json {
namespace {

std::string parse_error(std::string_view text) {
    return test::thrown_message<ReadError>([&] { parse(text); });
}

struct Point {
    std::int64_t x = 0;
    std::string label;
};

}  // namespace

// The unnamed namespace is closed here because a specialization must sit in a namespace that
// encloses the primary template. It must also precede text_error, whose read instantiates it.
template <>
struct Reader<Point> {
    static Point read(const Json& value) {
        const StructReader r(value, "Point", {"x", "label"}, /*deny_unknown=*/true);
        // Braces evaluate left to right, so a value with both fields wrong is reported for x.
        return {r.field<std::int64_t>("x"), r.field<std::string>("label")};
    }
};

namespace {

std::string text_error(std::string_view text) {
    return test::thrown_message<ReadError>([&] { read_text<std::vector<Point>>(text); });
}

TEST(JsonParse, RefusesKeysGivenTwiceAndTrailingText) {
    EXPECT_EQ(parse_error("{\"a\": 1, \"b\": {\"a\": 2}}"), "(nothing thrown)");
    // A duplicate is placed at the closing quote of the second key: after the space in column 1,
    // `"a"` fills columns 2 to 4.
    EXPECT_EQ(parse_error("{\"a\": 1,\n \"a\": 2}"), "duplicate field `a` at line 2 column 4");
    EXPECT_EQ(parse_error("[{\"k\": [], \"k\": []}]"), "duplicate field `k` at line 1 column 14");
    EXPECT_EQ(parse_error("{} {}"), "trailing characters at line 1 column 4");
    EXPECT_EQ(parse_error("5 x"), "trailing characters at line 1 column 3");
    EXPECT_EQ(parse_error(" \r\n\t{}\n\n"), "(nothing thrown)");
    EXPECT_EQ(parse(" 12 ").get<int>(), 12);
    // Syntax errors carry the library's words and the position.
    const std::string open = parse_error("{\"a\": ");
    // Text that ends too early is placed at its last character, here the space in column 6; empty
    // text therefore gets column 0.
    EXPECT_TRUE(open.ends_with(" at line 1 column 6")) << open;
    const std::string bad = parse_error("[1,\n2,\nx]");
    EXPECT_TRUE(bad.ends_with(" at line 3 column 1")) << bad;
    EXPECT_TRUE(parse_error("").ends_with(" at line 1 column 0"));
}

TEST(JsonParse, RefusesNestingDeeperThanTheLimitWhereItGoesTooDeep) {
    const auto brackets = [](std::size_t n, char c) { return std::string(n, c); };
    struct Case {
        std::string text;
        std::string want;
    };
    // An enclosing object is a level too: after the 5 characters `{"a":`, the 64th bracket is
    // level 65, at column 5 + 64 = 69. In the fourth case the escaped quote doesn't end the
    // string, and `{{` would also be a syntax error, so the expected message requires depth to be
    // judged before grammar.
    const std::vector<Case> cases = {
        {brackets(64, '[') + brackets(64, ']'), "(nothing thrown)"},
        {brackets(65, '[') + brackets(65, ']'), "nesting deeper than 64 levels at line 1 column 65"},
        {"{\"a\":" + brackets(64, '[') + brackets(64, ']') + "}", "nesting deeper than 64 levels at line 1 column 69"},
        {"[\"[[[[\\\"[[\", \n" + brackets(64, '{'), "nesting deeper than 64 levels at line 2 column 64"},
        // Unclosed, as a hostile text would be: refused at the first bracket too many, not at its end.
        {brackets(200'000, '['), "nesting deeper than 64 levels at line 1 column 65"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_error(c.text), c.want) << c.text.substr(0, 80);
        EXPECT_EQ(test::thrown_message<ReadError>([&] { parse_with_positions(c.text); }), c.want);
    }
    // Brackets inside strings are text, however many.
    EXPECT_EQ(parse("\"" + brackets(1000, '[') + "\"").get<std::string>().size(), 1000u);
}

// Every array, object and scalar counts one, keys none; the first value too many is named.
TEST(JsonParse, RefusesTheFirstValueBeyondItsBudget) {
    struct Case {
        std::string text;
        std::string want;
    };
    // With a budget of 4, `[1, 2, 3]` just fits as one array and three numbers; a fourth number is
    // the fifth value, at column 11.
    const std::vector<Case> cases = {
        {"[1, 2, 3]", "(nothing thrown)"},
        {"[1, 2, 3, 4]", "more than 4 values at line 1 column 11"},
        {"{\"a\": [], \"b\": {\"c\": null}}", "(nothing thrown)"},
        {"{\"a\": [], \"b\": {\"c\": null, \"d\": 1}}", "more than 4 values at line 1 column 33"},
        {"[{}, {},\n{}, {}]", "more than 4 values at line 2 column 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test::thrown_message<ReadError>([&] { parse(c.text, 4); }), c.want) << c.text;
    }
}

TEST(JsonParse, ErrorsAboutBytesThatAreNotUtf8AreThemselvesUtf8) {
    // An impossible byte, a lead byte without its continuation, an encoded surrogate, and a bad
    // byte outside any string.
    for (const std::string text : {"{\"a\": \"\xFF\"}", "[\"\xC3\"]", "\"\xED\xA0\x80\"", "\xFE"}) {
        const std::string message = parse_error(text);
        EXPECT_TRUE(text::is_valid_utf8(message)) << message;
        EXPECT_NE(message.find(" at line 1 column "), std::string::npos) << message;
    }
}

TEST(JsonReadText, ErrorsTellWhereReadingStopped) {
    EXPECT_EQ(text_error("[{\"x\": 1, \"label\": \"a\"}]"), "(nothing thrown)");
    // A wrong scalar is placed at its last character and a wrong map at its opening brace. A
    // missing field is placed where its object or array closes, since it could still have come
    // until then.
    EXPECT_EQ(text_error("[{\"x\": 1,\n  \"label\": 7}]"),
              "invalid type: integer `7`, expected a string at line 2 column 12");
    EXPECT_EQ(text_error("[{\"x\": \"one\", \"label\": \"a\"}]"),
              "invalid type: string \"one\", expected i64 at line 1 column 12");
    EXPECT_EQ(text_error("[{\"x\": 1}\n]"), "missing field `label` at line 1 column 9");
    EXPECT_EQ(text_error("[{\"x\": 1, \"label\": \"a\", \"y\": 0}]"),
              "unknown field `y`, expected `x` or `label` at line 1 column 27");
    EXPECT_EQ(text_error("[[1]]"), "invalid length 1, expected struct Point with 2 elements at line 1 column 4");
    EXPECT_EQ(text_error("[[1, \"a\", true]]"), "trailing characters at line 1 column 14");
    EXPECT_EQ(text_error("{\"x\": 1}"), "invalid type: map, expected a sequence at line 1 column 1");
    EXPECT_EQ(text_error("[{\"x\": 1, \"label\": \"a\"}, {\"x\": {}}]"),
              "invalid type: map, expected i64 at line 1 column 32");
}

TEST(JsonRead, ErrorsNameTheirPath) {
    try {
        read<std::vector<Point>>(Json::parse(R"([{"x": 1, "label": "a"}, {"x": 2, "label": 3}])"));
        FAIL();
    } catch (const ReadError& e) {
        // The path runs from the outermost container inwards, with the array index written as
        // text.
        EXPECT_EQ(e.path, (std::vector<std::string>{"1", "label"}));
        EXPECT_STREQ(e.what(), "invalid type: integer `3`, expected a string");
    }
}

}  // namespace
}  // namespace bt::json
