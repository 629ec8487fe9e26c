#pragma once
// Where the user's program stands for the season preview: each unit's rank in the nation and in its
// conference, its power rank and its place among its conference's programs in the preseason poll.
// Values that differ by no more than kRankMargin share the better rank.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/json/read.hpp"
#include "engine/preview/poll.hpp"
#include "engine/preview/unit_strengths.hpp"

namespace bt {

inline constexpr double kRankMargin = 1e-9;

// 1 + the number of `values` above `own` by more than kRankMargin.
template <typename Values>
std::uint32_t rank_by_margin(double own, const Values& values) {
    std::uint32_t above = 0;
    for (const double value : values) above += value > own + kRankMargin ? 1 : 0;
    return above + 1;
}

inline constexpr std::array<std::string_view, 4> kUnitLabels{"Lineup", "Defense", "Rotation", "Bullpen"};

struct PreviewUnit {
    std::string_view label;  // one of kUnitLabels
    double value = 0.0;
    std::uint32_t national = 0;
    std::uint32_t conference = 0;
    std::optional<double> last;  // the unit in last year's poll

    bool operator==(const PreviewUnit&) const = default;
};

// The four units in the order of kUnitLabels, as an array.
std::array<double, 4> unit_values(const UnitStrengths& units);

// The units of `program` (which has strengths) ranked against every program of `strengths`, and
// within its conference against the programs whose abbreviation in `conference_of` is the same.
// `last_units` are the program's units in last year's poll, if it had a row there.
std::array<PreviewUnit, 4> preview_units(const ProgramStrengths& strengths,
                                         const std::map<std::int64_t, std::string>& conference_of, std::int64_t program,
                                         std::optional<std::array<double, 4>> last_units);

// 1 + the number of this year's poll rows of the conference ranked ahead of `own_rank`; a program
// without a rank counts every ranked program of its conference.
std::uint32_t conference_poll_rank(std::span<const PollRow> poll, std::string_view conference,
                                   std::optional<std::uint32_t> own_rank);

json::OrderedJson write_preview_unit(const PreviewUnit& unit);

}  // namespace bt
