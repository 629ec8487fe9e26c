/*
 * Parses the text, so "kept" and "retired" give false.
 */
#include "engine/career/evaluation.hpp"

namespace bt {

bool outcome_is_fired(std::string_view outcome) { return from_text<Outcome>(outcome) == Outcome::Fired; }

}  // namespace bt
