/*
 * Formats derived baseball figures as text, testing for a zero denominator before each division;
 * earned run average goes through the general per-out formatter.
 */
#include "engine/stats/stat_text.hpp"

#include <fmt/format.h>

#include "engine/text/number.hpp"

namespace bt {

std::string format_rate(std::uint64_t numerator, std::uint64_t denominator) {
    if (denominator == 0) return "---";
    std::string text = text::format_fixed(static_cast<double>(numerator) / static_cast<double>(denominator), 3);
    if (text.front() == '0') text.erase(0, 1);
    return text;
}

std::string format_per_outs(double scaled, std::uint64_t outs) {
    if (outs == 0) return "---";
    return text::format_fixed(scaled / static_cast<double>(outs), 2);
}

std::string format_era(std::uint64_t er, std::uint64_t outs) {
    // Nine innings are 27 outs: 3 earned runs in 18 outs give 81 / 18, "4.50".
    return format_per_outs(27.0 * static_cast<double>(er), outs);
}

std::string format_innings(std::uint64_t outs) { return fmt::format("{}.{}", outs / 3, outs % 3); }

}  // namespace bt
