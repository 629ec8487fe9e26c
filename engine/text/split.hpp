#pragma once
// Splitting a text at a separator, for the fixed column lists whose pieces name the ratings.

#include <string_view>
#include <vector>

namespace bt {

// The pieces of `text` between the occurrences of `separator`, in order, as views into the
// text. Empty pieces stay; a text without the separator (or an empty separator) is
// one piece.
std::vector<std::string_view> collect_split_pieces(std::string_view text, std::string_view separator);

}  // namespace bt
