/*
 * Checks a set of league rules in a fixed order and returns the message for the first one that
 * fails, changing nothing.
 */
#include "engine/league/rules.hpp"

#include <fmt/format.h>

namespace bt {

std::optional<std::string> rules_refusal(const Rules& rules, std::int64_t programs) {
    const bool supported = rules.field == 8 || rules.field == 16 || rules.field == 32 || rules.field == 64;
    if (!supported) return fmt::format("a field of {} isn't supported", rules.field);
    // The field is at most 64 by now, so the signed cast cannot overflow. A field of 32 with 30
    // programs is refused.
    if (static_cast<std::int64_t>(rules.field) > programs) {
        return fmt::format("a field of {} needs at least {} programs", rules.field, rules.field);
    }
    if (rules.conference_weekends < kMinConferenceWeekends || rules.conference_weekends > kMaxConferenceWeekends) {
        return fmt::format("conference weekends run {}\u2013{}", kMinConferenceWeekends, kMaxConferenceWeekends);
    }
    return std::nullopt;
}

}  // namespace bt
