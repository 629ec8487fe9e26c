#pragma once
// The texts of a stat line's derived figures, as the backend writes them for display: rates with
// three decimals and no leading zero, per-inning figures with two, innings from outs. A figure whose
// denominator is zero reads "---".

#include <cstdint>
#include <string>

namespace bt {

// The rate numerator / denominator with three decimals, halves away from zero, a leading "0" dropped:
// 5 of 16 is ".313", 3 of 3 is "1.000"; "---" when the denominator is 0. The counts are 64-bit so
// that sums of 32-bit totals (on-base, total bases) never wrap.
std::string format_rate(std::uint64_t numerator, std::uint64_t denominator);

// `scaled` / outs with two decimals, halves away from zero; "---" when outs is 0. The caller scales
// by what an out is worth in the figure: ERA is 27 x earned runs, WHIP 3 x (hits + walks).
std::string format_per_outs(double scaled, std::uint64_t outs);

// Earned runs per nine innings: 27 x er / outs with two decimals, "---" without outs.
std::string format_era(std::uint64_t er, std::uint64_t outs);

// Innings from outs as whole innings, a point and the outs past them: 7 outs read "2.1".
std::string format_innings(std::uint64_t outs);

}  // namespace bt
