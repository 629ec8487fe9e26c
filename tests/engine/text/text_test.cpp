/*
 * Checks the text helpers at their edges: numbers to text and back, Unicode trimming and case, and
 * splitting. The number tests pin exact strings, so a change in rounding, sign or special values
 * shows at once. The split tests also pin that pieces point into the source text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/number.hpp"
#include "engine/text/split.hpp"
#include "engine/text/unicode.hpp"

namespace bt::text {
namespace {

TEST(FormatPlain, FewestDigitsWithoutExponent) {
    // The digits are the fewest that read back as the same double, so 0.1 + 0.2 needs seventeen of
    // them while 42.335 stays short.
    const std::pair<double, const char*> cases[] = {
        {91, "91"},
        {-90, "-90"},
        {42.335, "42.335"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1000000000000000000000"},
        {1.5e-7, "0.00000015"},
        {0, "0"},
        {-0.0, "-0"},
        {NAN, "NaN"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
        {-180.5, "-180.5"},
    };
    for (const auto& [value, want] : cases) EXPECT_EQ(format_plain(value), want);
}

TEST(FormatFixed, RoundsTheExactValueWithHalvesAwayFromZero) {
    // The sign is chosen after rounding: -0.04 at one decimal becomes 0.0 and then takes a plus in
    // the signed form, while -0.06 keeps its minus.
    const struct {
        double value;
        int decimals;
        const char* plain;
        const char* signed_text;
    } cases[] = {
        {0.3125, 3, "0.313", "+0.313"},  // a true half: away from zero, not to even
        {0.125, 2, "0.13", "+0.13"},
        {-0.125, 2, "-0.13", "-0.13"},
        {2.5, 0, "3", "+3"},
        {2.675, 2, "2.67", "+2.67"},  // 2.67499999... in binary: no false half
        {1.005, 2, "1.00", "+1.00"},
        {0.05, 1, "0.1", "+0.1"},  // 0.05000000000000000277
        {9.96, 1, "10.0", "+10.0"},
        {99.95, 1, "100.0", "+100.0"},  // 99.9500000000000028: the carry runs through every digit
        {-0.04, 1, "0.0", "+0.0"},      // rounds to zero: no minus sign
        {-0.0, 1, "0.0", "+0.0"},
        {0.0, 2, "0.00", "+0.00"},
        {-0.06, 1, "-0.1", "-0.1"},
        {1e20, 1, "100000000000000000000.0", "+100000000000000000000.0"},
        {1.7976931348623157e308, 0, nullptr, nullptr},  // only checked not to overflow the buffer
        {NAN, 1, "---", "---"},
        {INFINITY, 2, "---", "---"},
    };
    for (const auto& c : cases) {
        const std::string plain = format_fixed(c.value, c.decimals);
        const std::string with_sign = format_signed_fixed(c.value, c.decimals);
        // The largest double has 309 digits before the point and no decimals are asked for, so the
        // length is checked in place of the full text.
        if (c.plain == nullptr) {
            EXPECT_EQ(plain.size(), 309U);
            EXPECT_EQ(with_sign, "+" + plain);
            continue;
        }
        EXPECT_EQ(plain, c.plain) << c.value;
        EXPECT_EQ(with_sign, c.signed_text) << c.value;
    }
}

TEST(ParseDecimal, AcceptsDecimalFormsOnly) {
    // A value beyond the range of double, such as 1e999, reads as infinity and isn't refused.
    const std::pair<const char*, double> good[] = {
        {"42", 42},  {"-71.168", -71.168}, {"+5", 5},        {"1.", 1},
        {".5", 0.5}, {"1e3", 1000},        {"2.5E-1", 0.25}, {"1e999", INFINITY},
    };
    for (const auto& [textual, value] : good) EXPECT_EQ(parse_decimal(textual), value) << textual;
    // NaN compares unequal to itself, so it can't stand in the table above.
    EXPECT_TRUE(std::isnan(*parse_decimal("NaN")));
    EXPECT_EQ(*parse_decimal("-Infinity"), -INFINITY);
    EXPECT_EQ(*parse_decimal("inf"), INFINITY);
    // The whole text must be a number: white space at either end, a leftover tail or an exponent
    // without digits refuses it.
    for (const char* bad : {"", " 1", "1 ", ".", "e5", "1e", "0x10", "1,5", "--1", "nan(1)", "infinit", "12abc"}) {
        EXPECT_FALSE(parse_decimal(bad).has_value()) << bad;
    }
}

TEST(Unicode, TrimsLowersAndCounts) {
    EXPECT_EQ(trim(" \t\u00a0abc d\u3000\n"), "abc d");
    EXPECT_EQ(trim("   "), "");
    EXPECT_TRUE(is_blank("\u2028 "));
    // Three characters in five bytes.
    EXPECT_EQ(count_chars("Été"), 3u);
    // Lower-casing can lengthen a text: İ becomes i and a combining dot. The last Σ of a word
    // becomes σ, with no special final form.
    EXPECT_EQ(to_lower("ÉCOLE Ǆ ΣΑΣ İ"), "école ǆ σασ i\u0307");
    EXPECT_EQ(to_ascii_lower("ÉCOLE"), "École");
    EXPECT_TRUE(equals_ascii_ignore_case("Universe.JSON", "universe.json"));
    EXPECT_FALSE(equals_ascii_ignore_case("É", "é"));
    EXPECT_TRUE(is_valid_utf8("ok \uFFFD é"));
    EXPECT_FALSE(is_valid_utf8("bad \xC3"));
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));  // a surrogate
}

}  // namespace
}  // namespace bt::text

namespace bt {
namespace {

TEST(CollectSplitPieces, KeepsEmptyPiecesAndViewsIntoTheText) {
    const std::string_view columns = "stamina, fastball, offspeed, control, iq";
    EXPECT_EQ(collect_split_pieces(columns, ", "),
              (std::vector<std::string_view>{"stamina", "fastball", "offspeed", "control", "iq"}));
    // "stamina, " is nine characters long, so the second piece must start at that address; the
    // text has to outlive its pieces.
    EXPECT_EQ(collect_split_pieces(columns, ", ")[1].data(), columns.data() + 9);
    EXPECT_EQ(collect_split_pieces("a,,b,", ","), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(collect_split_pieces("arm", ", "), (std::vector<std::string_view>{"arm"}));
    EXPECT_EQ(collect_split_pieces("", ", "), (std::vector<std::string_view>{""}));
    // An empty separator splits nothing and gives the text back as one piece.
    EXPECT_EQ(collect_split_pieces("a, b", ""), (std::vector<std::string_view>{"a, b"}));
}

}  // namespace
}  // namespace bt
