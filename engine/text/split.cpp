/*
 * Cuts a text into views that share its buffer.
 */
#include "engine/text/split.hpp"

namespace bt {

std::vector<std::string_view> collect_split_pieces(std::string_view text, std::string_view separator) {
    // An empty separator is found at every position without moving `start`, so the loop below
    // would never end.
    if (separator.empty()) return {text};
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace bt
