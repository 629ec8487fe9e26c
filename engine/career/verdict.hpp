#pragma once
// The athletic director's reading of a season's grade.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

enum class Verdict : std::uint8_t { Exceeded, Met, FellShort, Failed };

template <>
struct EnumTexts<Verdict> {
    static constexpr std::array<std::string_view, 4> kTexts{"exceeded", "met", "fell_short", "failed"};
};

// exceeded from 8, met from -4, fell_short from -12, failed below (a grade that is not a number too).
Verdict verdict_of_grade(double grade);

}  // namespace bt
