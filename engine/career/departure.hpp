#pragma once
// Why a head coach's stint at a program ended, and the reading of a stored evaluation outcome as one.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

enum class Departure : std::uint8_t { Fired, Retired, Left };

template <>
struct EnumTexts<Departure> {
    static constexpr std::array<std::string_view, 3> kTexts{"fired", "retired", "left"};
};

// Why an offering program's post is vacant, from its former head coach's outcome of the offer year:
// retired for "retired", fired for any other text (the post of a program with no such evaluation
// reads as fired too).
Departure vacancy_reason(std::string_view outcome);

// A departure of the carousel: left for the user's own stint that ended while kept ("kept" and
// `yours`), retired for "retired", fired for any other text.
Departure carousel_departure(bool yours, std::string_view outcome);

}  // namespace bt
