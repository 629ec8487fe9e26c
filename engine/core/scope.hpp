#pragma once
// A level of the league: the whole nation, one conference or one program. Commands take it as
// {"kind": "national"} or {"kind": "conference" | "program", "id": N}; the Mount Rushmore tables key a
// mountain by its text and id, the nation's id being 0.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/json/read.hpp"

namespace bt {

enum class ScopeKind : std::uint8_t { National, Conference, Program };

struct Scope {
    ScopeKind kind = ScopeKind::National;
    std::int64_t id = 0;  // the conference's or the program's id; always 0 for the nation

    static constexpr Scope national() { return {ScopeKind::National, 0}; }
    static constexpr Scope conference(std::int64_t id) { return {ScopeKind::Conference, id}; }
    static constexpr Scope program(std::int64_t id) { return {ScopeKind::Program, id}; }

    // The nation first, then conferences by id, then programs by id.
    auto operator<=>(const Scope&) const = default;
};

// "national", "conference" or "program": the kind's text in commands and in the mountain tables.
std::string_view scope_text(ScopeKind kind);

// The mountain of a stored scope text and id; none for a text that names no kind. The nation's stored
// id plays no part.
std::optional<Scope> scope_from_row(std::string_view text, std::int64_t id);

}  // namespace bt

namespace bt::json {

// An object whose "kind" is one of the three texts exactly; "id" must be absent or null for the
// nation and a 64-bit integer otherwise; other keys are ignored.
template <>
struct Reader<Scope> {
    static Scope read(const Json& value);
};

}  // namespace bt::json
