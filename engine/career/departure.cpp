/*
 * Reads stored outcome text through Outcome, so anything other than "retired" falls back to Fired.
 */
#include "engine/career/departure.hpp"

#include <optional>

#include "engine/career/evaluation.hpp"

namespace bt {

Departure vacancy_reason(std::string_view outcome) {
    return from_text<Outcome>(outcome) == Outcome::Retired ? Departure::Retired : Departure::Fired;
}

Departure carousel_departure(bool yours, std::string_view outcome) {
    // Must be tested first, because vacancy_reason would turn "kept" into Fired.
    if (yours && from_text<Outcome>(outcome) == Outcome::Kept) return Departure::Left;
    return vacancy_reason(outcome);
}

}  // namespace bt
