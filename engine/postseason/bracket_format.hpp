#pragma once
// How a bracket is played: a double-elimination pool, a series, or single games.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

enum class BracketFormat : std::uint8_t { DoubleElim, Series, Single };

template <>
struct EnumTexts<BracketFormat> {
    static constexpr std::array<std::string_view, 3> kTexts{"double_elim", "series", "single"};
};

// The losses that put a program out of a bracket not yet decided: one in single games, two in a
// double-elimination pool or a series.
constexpr std::int64_t losses_to_go_out(BracketFormat format) { return format == BracketFormat::Single ? 1 : 2; }

}  // namespace bt
