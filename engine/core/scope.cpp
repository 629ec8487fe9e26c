/*
 * Builds scopes from a stored text and id or from a JSON object, and gives a kind's text back.
 * Both readers look the kind up in one text table and give the nation id 0, so equal scopes
 * compare equal wherever they came from.
 */
#include "engine/core/scope.hpp"

#include <array>

#include "engine/json/strict_keys.hpp"

namespace bt {
namespace {

// In the declared order of ScopeKind: the index is cast to the kind and back, so the two must
// change together.
constexpr std::array<std::string_view, 3> kScopeTexts{"national", "conference", "program"};

std::optional<ScopeKind> scope_kind_of(std::string_view text) {
    for (std::size_t i = 0; i < kScopeTexts.size(); ++i) {
        if (kScopeTexts[i] == text) return static_cast<ScopeKind>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view scope_text(ScopeKind kind) { return kScopeTexts[static_cast<std::size_t>(kind)]; }

std::optional<Scope> scope_from_row(std::string_view text, std::int64_t id) {
    const auto kind = scope_kind_of(text);
    if (!kind) return std::nullopt;
    // A stored "national" with id 7 still becomes id 0; otherwise it would differ from
    // Scope::national().
    return Scope{*kind, *kind == ScopeKind::National ? 0 : id};
}

}  // namespace bt

namespace bt::json {

Scope Reader<Scope>::read(const Json& value) {
    if (!value.is_object()) invalid_type(value, "adjacently tagged enum Scope");
    const auto tag = value.find("kind");
    if (tag == value.end()) missing_field("kind");
    if (!tag->is_string()) invalid_type(*tag, "a string");
    constexpr std::string_view kKeys[] = {"kind", "id"};
    check_known_keys(value, kKeys, {"kind", "id"});
    const auto kind = scope_kind_of(tag->get_ref<const std::string&>());
    if (!kind) unknown_variant(tag->get_ref<const std::string&>(), kScopeTexts);
    const auto id = value.find("id");
    // A null id counts as absent: accepted for the nation, a missing field for the other kinds.
    const bool has_id = id != value.end() && !id->is_null();
    if (*kind == ScopeKind::National) {
        if (has_id) invalid_type(*id, "unit variant");
        return Scope::national();
    }
    if (!has_id) missing_field("id");
    try {
        return Scope{*kind, Reader<std::int64_t>::read(*id)};
    } catch (ReadError& e) {
        e.within("id");
        throw;
    }
}

}  // namespace bt::json
