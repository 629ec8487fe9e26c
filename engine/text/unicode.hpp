#pragma once
// Unicode helpers over UTF-8 texts: decoding, white space, trimming and lower-casing.
// Invalid byte sequences decode as U+FFFD one byte at a time, so no input can stop a scan.

#include <cstddef>
#include <string>
#include <string_view>

namespace bt::text {

// Decodes the code point starting at `pos` and advances `pos` past it.
char32_t next_code_point(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t code_point);

// The White_Space property of Unicode.
bool is_white_space(char32_t code_point);

// The text without white space at either end.
std::string_view trim(std::string_view text);

// True when the text is empty or holds only white space.
bool is_blank(std::string_view text);

// The number of code points.
std::size_t count_chars(std::string_view text);

// Full Unicode lower-casing (U+0130 becomes "i" and a combining dot; other letters map one to one).
std::string to_lower(std::string_view text);

// Lower-cases only the ASCII capitals A to Z.
std::string to_ascii_lower(std::string_view text);

// Equality with ASCII letters compared without regard to case; every other byte compared exactly.
bool equals_ascii_ignore_case(std::string_view a, std::string_view b);

// True when the text is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

}  // namespace bt::text
