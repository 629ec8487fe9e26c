/*
 * Checks UTF-8 validation, cutting text to a byte limit and escaping line breaks, with literal
 * inputs written as byte escapes where the exact bytes matter.
 */
#include "app/host/text.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(Text, ValidUtf8) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x98\x80", true},
        {"\xFF", false},
        {"\xC3", false},              // cut short
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\x80", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(valid_utf8(text), valid) << text;
}

TEST(Text, BoundedTextCutsAtACharacterAndMarksTheCut) {
    EXPECT_EQ(bounded_text("short", 5), "short");
    // The limit counts bytes and includes the three-byte ellipsis: 6 - 3 leaves room for "abc".
    EXPECT_EQ(bounded_text("abcdefgh", 6), "abc\xE2\x80\xA6");
    // "é" is two bytes: the cut steps back rather than split it.
    EXPECT_EQ(bounded_text("ab\xC3\xA9zzzz", 6), "ab\xE2\x80\xA6");
    // 104 - 3 = 101 falls inside the first four-byte character, which starts at byte 100, so the
    // cut must step back to 100.
    EXPECT_TRUE(valid_utf8(bounded_text(std::string(100, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 104)));
}

TEST(Text, OneLineTextEscapesLineBreaks) {
    // The backslash is doubled as well, so a literal backslash followed by n stays distinct from
    // an escaped line break.
    EXPECT_EQ(one_line_text("a\nb\r\nc\\d", 100), "a\\nb\\r\\nc\\\\d");
    EXPECT_EQ(one_line_text(std::string(50, '\n'), 10).find('\n'), std::string::npos);
}

}  // namespace
}  // namespace bt
