#pragma once
// A facility kind as a command argument: exactly one of the five kind texts.

#include "engine/finance/facility_kind.hpp"
#include "engine/json/read.hpp"

namespace bt::json {

template <>
struct Reader<FacilityKind> {
    static FacilityKind read(const Json& value) {
        if (!value.is_string()) invalid_type(value, "a facility kind");
        const auto text = value.get<std::string>();
        if (const auto kind = from_text<FacilityKind>(text)) return *kind;
        unknown_variant(text, EnumTexts<FacilityKind>::kTexts);
    }
};

}  // namespace bt::json
