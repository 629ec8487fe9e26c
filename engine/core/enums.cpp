/*
 * Looks texts up in each enumeration's table by exact match; the parsers differ in what an
 * unmatched text gives: an exception, none or a default.
 */
#include "engine/core/enums.hpp"

#include <fmt/format.h>

namespace bt {
namespace {

template <TextEnum E>
E parse_or_throw(std::string_view text, std::string_view message) {
    if (const auto value = from_text<E>(text)) return *value;
    // The message is a parameter, so fmt cannot check it at compile time; each caller's message
    // holds one {} for the refused text.
    throw EnumParseError(fmt::format(fmt::runtime(message), text));
}

}  // namespace

Phase parse_phase(std::string_view text) { return parse_or_throw<Phase>(text, "unknown phase '{}'"); }

Position parse_position(std::string_view text) { return parse_or_throw<Position>(text, "unknown position: {}"); }

Grade parse_grade(std::string_view text) { return parse_or_throw<Grade>(text, "unknown grade: {}"); }

Hand parse_hand(std::string_view text) { return parse_or_throw<Hand>(text, "unknown hand: {}"); }

std::optional<Finish> parse_finish(std::string_view text) { return from_text<Finish>(text); }

Persona parse_persona(std::string_view text) { return from_text<Persona>(text).value_or(Persona::Frugal); }

}  // namespace bt
