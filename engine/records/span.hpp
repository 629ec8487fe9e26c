#pragma once
// The span of the records book: one season, the best single seasons of all years, or whole careers.
// Read from a command argument: {"kind": "season", "year": 2027}, {"kind": "best_seasons"},
// {"kind": "career"} (the year absent or null for the last two).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/json/read.hpp"

namespace bt::records {

struct Span {
    enum class Kind : std::uint8_t { Season, BestSeasons, Career };
    Kind kind = Kind::Career;
    std::optional<std::int64_t> year;  // present exactly for a season

    static Span season(std::int64_t year) { return {Kind::Season, year}; }
    static Span best_seasons() { return {Kind::BestSeasons, std::nullopt}; }
    static Span career() { return {Kind::Career, std::nullopt}; }

    bool operator==(const Span&) const = default;
};

inline constexpr std::array<std::string_view, 3> kSpanKinds{"season", "best_seasons", "career"};

}  // namespace bt::records

namespace bt::json {

// A kind other than the three, a season without an integer year, or a year given with
// best_seasons or career is refused.
template <>
struct Reader<records::Span> {
    static records::Span read(const Json& value);
};

}  // namespace bt::json
