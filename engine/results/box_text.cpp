/*
 * Parses stored line scores leniently, skipping bad pieces instead of failing, and builds short
 * player names.
 */
#include "engine/results/box_text.hpp"

#include <limits>
#include <optional>

#include "engine/text/split.hpp"
#include "engine/text/unicode.hpp"

namespace bt {
namespace {

std::optional<std::uint32_t> read_runs(std::string_view piece) {
    // One plus is dropped, so "+3" reads as 3, while "+" alone and "++3" give no number.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the value is still within 32 bits at the next
        // multiplication and the 64-bit sum cannot overflow.
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::vector<std::uint32_t> read_row(std::string_view row) {
    std::vector<std::uint32_t> innings;
    for (const std::string_view piece : collect_split_pieces(row, ",")) {
        // A skipped piece leaves no gap: "1,x,2" gives two innings, 1 and 2, so later runs move up
        // a place.
        if (const auto runs = read_runs(piece)) innings.push_back(*runs);
    }
    return innings;
}

}  // namespace

std::array<std::vector<std::uint32_t>, 2> parse_linescore(std::string_view text) {
    const std::vector<std::string_view> rows = collect_split_pieces(text, "|");
    std::array<std::vector<std::uint32_t>, 2> innings;
    for (std::size_t i = 0; i < innings.size() && i < rows.size(); ++i) innings[i] = read_row(rows[i]);
    return innings;
}

std::string box_short_name(std::string_view first_name, std::string_view last_name) {
    std::string name;
    if (first_name.empty()) {
        name = " ";
    } else {
        std::size_t end = 0;
        // Moves `end` past one whole code point, so a first letter of several bytes is not cut in
        // the middle.
        text::next_code_point(first_name, end);
        name = first_name.substr(0, end);
    }
    name += ". ";
    name += last_name;
    return name;
}

}  // namespace bt
