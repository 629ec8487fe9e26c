/*
 * Reads a span from a JSON object whose "kind" selects the variant and whose "year" belongs to the
 * first kind only. The kind is checked before unknown keys, and those before the year, which
 * decides the error reported when several things are wrong. Failures leave as ReadError.
 */
#include "engine/records/span.hpp"

#include <algorithm>

#include "engine/json/strict_keys.hpp"

namespace bt::json {

records::Span Reader<records::Span>::read(const Json& value) {
    using records::Span;
    if (!value.is_object()) invalid_type(value, "adjacently tagged enum Span");
    const auto tag = value.find("kind");
    if (tag == value.end()) missing_field("kind");
    if (!tag->is_string()) invalid_type(*tag, "a string");
    const std::string& kind = tag->get_ref<const std::string&>();
    const auto at = std::find(records::kSpanKinds.begin(), records::kSpanKinds.end(), kind);
    if (at == records::kSpanKinds.end()) unknown_variant(kind, records::kSpanKinds);
    constexpr std::string_view kKeys[] = {"kind", "year"};
    check_known_keys(value, kKeys, {"kind", "year"});
    const auto year = value.find("year");
    const bool has_year = year != value.end();

    // The cases are positions in kSpanKinds, so reordering that list changes which span each kind
    // produces.
    switch (at - records::kSpanKinds.begin()) {
    case 0: {
        if (!has_year) missing_field("year");
        try {
            return Span::season(Reader<std::int64_t>::read(*year));
        } catch (ReadError& e) {
            e.within("year");
            throw;
        }
    }
    default: {
        // A null year counts as absent for the kinds that take none.
        if (has_year && !year->is_null()) {
            try {
                invalid_type(*year, "unit variant");
            } catch (ReadError& e) {
                // Adds the key to the error's location before it is passed on.
                e.within("year");
                throw;
            }
        }
        return at - records::kSpanKinds.begin() == 1 ? Span::best_seasons() : Span::career();
    }
    }
}

}  // namespace bt::json
