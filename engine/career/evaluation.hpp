#pragma once
// The athletic director's evaluation of a head coach's season, one per coach and year, as the season
// close writes it and the Season Review, the mandate and the career page read it.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

enum class Outcome : std::uint8_t { Kept, Fired, Retired };

template <>
struct EnumTexts<Outcome> {
    static constexpr std::array<std::string_view, 3> kTexts{"kept", "fired", "retired"};
};

struct Evaluation {
    std::int64_t coach_id = 0;
    std::int64_t year = 0;
    std::int64_t program_id = 0;  // the program he coached that season
    double expectation = 0;
    double score = 0;
    // The recruiting part with the two class ranks it came from: all three set, or none when no class
    // of his counted.
    std::optional<double> recruiting;
    std::optional<std::int64_t> class_rank;
    std::optional<std::int64_t> expected_class_rank;
    double grade = 0;  // score - expectation + recruiting
    std::int32_t security = 0;
    std::int64_t seasons = 0;  // at the program, this one included
    Outcome outcome = Outcome::Kept;
    std::int32_t points = 0;  // coach points paid for the season (the user's coach only)

    friend bool operator==(const Evaluation&, const Evaluation&) = default;
};

// Whether a stored outcome text says fired: exactly "fired".
bool outcome_is_fired(std::string_view outcome);

}  // namespace bt
