#pragma once
// Small text rules for what outside input may leave in our files.

#include <cstddef>
#include <string>
#include <string_view>

namespace bt {

bool valid_utf8(std::string_view text);

// At most `max_bytes` bytes of `text`, cut at a character boundary; a cut text ends in "…".
std::string bounded_text(std::string_view text, std::size_t max_bytes);

// `bounded_text` with carriage returns and line feeds written as "\r" and "\n" (and a backslash as
// "\\"), so the text stays on one line of a log or report.
std::string one_line_text(std::string_view text, std::size_t max_bytes);

}  // namespace bt
