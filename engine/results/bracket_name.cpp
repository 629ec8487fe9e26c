/*
 * Builds a bracket's title from its stage text, with any stage not matched taking the finals name.
 */
#include "engine/results/bracket_name.hpp"

#include <fmt/format.h>

namespace bt {

std::string bracket_display_name(const BracketNameParts& p) {
    if (p.stage == "conference") {
        // The last digit tells a conference's brackets apart: 20 is the championship, 21 the
        // tournament, or Pod 1 when there is a second pod.
        const std::int64_t part = p.number % 10;
        if (part == 0) return fmt::format("{} Championship", p.abbrev);
        if (part == 1 && !p.has_second_pod) return fmt::format("{} Tournament", p.abbrev);
        return fmt::format("{} Pod {}", p.abbrev, part);
    }
    if (p.stage == "regional") return fmt::format("{} Regional", p.top_seed_school);
    if (p.stage == "super") return fmt::format("{} Super Regional", p.top_seed_school);
    if (p.stage == "cws") return fmt::format("{} Bracket {}", p.series_short, p.number);
    return std::string(p.finals);
}

}  // namespace bt
