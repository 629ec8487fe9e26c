#include "engine/universe/csv.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

using Rows = std::vector<CsvRow>;

TEST(ParseCsv, ReadsRowsWithTheirLines) {
    const struct {
        const char* text;
        Rows rows;
    } cases[] = {
        {"", {}},
        {"a,b\n", {{1, {"a", "b"}}}},
        {"a,b", {{1, {"a", "b"}}}},
        // Byte order mark, carriage returns and blank lines; blank lines still count.
        {"\xEF\xBB\xBF"
         "a,b\r\n\r\n   \r\nc,d\r\n",
         {{1, {"a", "b"}}, {4, {"c", "d"}}}},
        // Fields are not trimmed; an empty field between commas stays.
        {" a , b ,,\n", {{1, {" a ", " b ", "", ""}}}},
        // Quotes: a comma, a doubled quote and a line break inside; the next row's line counts the break.
        {"\"x, \"\"y\"\"\nz\",w\nnext\n", {{1, {"x, \"y\"\nz", "w"}}, {3, {"next"}}}},
        // A quote after blank content opens quotes; after text it is an ordinary character.
        {"  \"q\",a\"b\n", {{1, {"q", "a\"b"}}}},
        // A closing quote followed by more text: "ab"cd reads abcd.
        {"\"ab\"cd,e\n", {{1, {"abcd", "e"}}}},
        // A quote at the very end ends the reading.
        {"\"abc\"", {{1, {"abc"}}}},
        // An unterminated quote keeps the rest of the text.
        {"\"abc\ndef", {{1, {"abc\ndef"}}}},
        // Carriage returns inside quotes are kept.
        {"\"a\rb\"\n", {{1, {"a\rb"}}}},
        // A lone comma makes a row of two empty fields.
        {",\n", {{1, {"", ""}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_csv(c.text), c.rows) << c.text;
    // The header alone: reading stops after the first row that is not blank.
    EXPECT_EQ(parse_csv("\n\nh1,h2\nx\n\"open", 1), (Rows{{3, {"h1", "h2"}}}));
    EXPECT_EQ(parse_csv("only", 1), (Rows{{1, {"only"}}}));
}

TEST(CsvRowCell, TrimsWhatStoodOutsideQuotes) {
    const Rows rows = parse_csv(" a , b ,,\"  q  \"  ,\"ab\"c d ,\"\"\n");
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<std::string> cells = {rows[0].cell(0), rows[0].cell(1), rows[0].cell(2), rows[0].cell(3),
                                            rows[0].cell(4), rows[0].cell(5), rows[0].cell(6)};
    EXPECT_EQ(cells, (std::vector<std::string>{"a", "b", "", "  q  ", "abc d", "", ""}));
}

TEST(CsvLine, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(csv_line({"a", "b c"}), "a,b c\n");
    EXPECT_EQ(csv_line({"Springfield, IL", "say \"hi\"", "two\nlines"}),
              "\"Springfield, IL\",\"say \"\"hi\"\"\",\"two\nlines\"\n");
    // Carriage returns and white space at either end are quoted, or a reader would drop them.
    EXPECT_EQ(csv_line({"a\rb", " lead", "trail\t", "in side"}), "\"a\rb\",\" lead\",\"trail\t\",in side\n");
    EXPECT_EQ(csv_line({""}), "\n");
    const std::vector<std::string_view> fields = {"x, \"y\"\nz", "plain", "", " a\rb "};
    const Rows back = parse_csv(csv_line(fields));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].fields, (std::vector<std::string>{"x, \"y\"\nz", "plain", "", " a\rb "}));
}

}  // namespace
}  // namespace bt
