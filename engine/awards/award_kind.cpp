/*
 * Converts award kinds to and from their texts through the shared enum table; the strict parser
 * wraps the optional one and throws where that returns none.
 */
#include "engine/awards/award_kind.hpp"

#include <fmt/format.h>

namespace bt {

std::optional<AwardKind> parse_award_kind(std::string_view text) { return from_text<AwardKind>(text); }

AwardKind parse_stored_award_kind(std::string_view text) {
    if (const auto kind = parse_award_kind(text)) return *kind;
    throw EnumParseError(fmt::format("award kind {}", text));
}

void write_award_kind_field(json::OrderedJson& object, AwardKind kind) { object["kind"] = to_text(kind); }

}  // namespace bt
