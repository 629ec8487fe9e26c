/*
 * Reads enumeration texts from a save through the engine's parsers. parse_stored wraps the parsers
 * that throw EnumParseError and passes their message on in the damage error, while a finish comes
 * from a parser that answers with an optional.
 */
#include "app/game/stored_values.hpp"

#include "app/error/error.hpp"

namespace bt {
namespace {

// The return type follows the parser passed in; the catch needs no value because raise never
// returns.
template <typename Parse>
auto parse_stored(Parse parse, std::string_view text) {
    try {
        return parse(text);
    } catch (const EnumParseError& e) {
        raise(AppError::damaged(e.what()));
    }
}

}  // namespace

Phase parse_stored_phase(std::string_view text) { return parse_stored(parse_phase, text); }

Position parse_stored_position(std::string_view text) { return parse_stored(parse_position, text); }

Grade parse_stored_grade(std::string_view text) { return parse_stored(parse_grade, text); }

Finish parse_stored_finish(std::string_view text) { return parse_finish(text).value_or(Finish::None); }

}  // namespace bt
