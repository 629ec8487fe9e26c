/*
 * Turns names into slugs and tests a text by comparing it with its own slug.
 */
#include "engine/text/slug.hpp"

#include "engine/text/unicode.hpp"

namespace bt {

std::optional<std::string> universe_slug(std::string_view name) {
    std::string out;
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t c = text::next_code_point(name, pos);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else if (!out.empty() && out.back() != '-') {
            // A hyphen follows only a letter or digit, so leading separators vanish and runs
            // collapse: " A & B" gives "a-b".
            out += '-';
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    if (out.empty()) return std::nullopt;
    return out;
}

bool is_own_slug(std::string_view text) {
    const auto slug = universe_slug(text);
    return slug && *slug == text;
}

}  // namespace bt
