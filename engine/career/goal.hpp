#pragma once
// The season's target that meets an expectation: the easiest rank among all programs whose score still
// reaches it, named by where that rank sits against the national tournament's field.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

// omaha: a rank within the top 8 (and within the field); super: within the top 16, only in a field of
// 64 or 16; tournament: within the field; rpi: outside it, an RPI rank to reach.
enum class GoalKind : std::uint8_t { Omaha, Super, Tournament, Rpi };

template <>
struct EnumTexts<GoalKind> {
    static constexpr std::array<std::string_view, 4> kTexts{"omaha", "super", "tournament", "rpi"};
};

struct Goal {
    GoalKind kind = GoalKind::Rpi;
    std::uint64_t rank = 1;

    friend bool operator==(const Goal&, const Goal&) = default;
};

// The largest rank t from `programs` down to 2 with rank_score(t) >= expectation, else 1 (rank 1 is
// never tried); 1 in a league of fewer than two programs. An rpi goal's rank is raised to the next
// multiple of 5, but never past the number of programs (never past 1 below two programs).
Goal goal_for_expectation(std::uint64_t programs, std::uint64_t field, double expectation);

// {kind, rpi}: the kind's text and the rank, whatever the kind.
json::OrderedJson write_goal(const Goal& goal);

}  // namespace bt
