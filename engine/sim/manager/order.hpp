#pragma once
// Orderings of the computer manager compare values by their total order, so that every list is sorted
// the same way whatever the values.

#include <compare>

namespace bt::sim {

// The value the computer manager adds to a player at the position (or pitching role) he is listed at.
inline constexpr double kListedBonus = 3.0;

// a ranks above b: a is greater in the total order of doubles.
inline bool ranks_above(double a, double b) { return std::strong_order(a, b) > 0; }

// a ranks at least as high as b: a later entry with an equal value wins a scan that uses this.
inline bool ranks_at_least(double a, double b) { return std::strong_order(a, b) >= 0; }

}  // namespace bt::sim
