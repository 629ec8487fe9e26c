#pragma once
// A player of the recruiting class of year H plays the seasons H + 1 to H + 4 and leaves his roster
// when the recruiting phase of year H + 4 begins.

#include <cstdint>
#include <limits>

namespace bt {

inline constexpr std::int64_t kCollegeSeasons = 4;

// The latest recruiting class that leaves when the recruiting phase of `year` begins: every rostered
// player of this class or an earlier one departs.
constexpr std::int64_t last_graduating_class(std::int64_t year) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    return year < kLowest + kCollegeSeasons ? kLowest : year - kCollegeSeasons;
}

}  // namespace bt
