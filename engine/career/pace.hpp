#pragma once
// How a running season is going against the expectation, read from the program's live rank.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

enum class Pace : std::uint8_t { Ahead, OnTrack, Behind };

template <>
struct EnumTexts<Pace> {
    static constexpr std::array<std::string_view, 3> kTexts{"ahead", "on_track", "behind"};
};

struct PaceReading {
    Pace pace = Pace::OnTrack;
    double difference = 0;  // rank_score(rank) - expectation
};

// ahead when the difference is above 4, behind when it is below -4, otherwise on_track.
PaceReading pace_against_expectation(std::uint64_t rank, std::uint64_t programs, std::uint64_t field,
                                     double expectation);

}  // namespace bt
