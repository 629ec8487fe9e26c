#pragma once
// JSON reading of the shared enumerations and the value writers that many command results share.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt::json {

// An enumeration reads from exactly one of its texts; any other text is an unknown variant naming them.
template <TextEnum E>
struct Reader<E> {
    static E read(const Json& value) {
        if (!value.is_string()) invalid_type(value, "a string");
        const auto& text = value.get_ref<const std::string&>();
        if (const auto parsed = from_text<E>(text)) return *parsed;
        unknown_variant(text, EnumTexts<E>::kTexts);
    }
};

}  // namespace bt::json

namespace bt {

// The position's code as a JSON string.
void write_position_code(Position position, json::OrderedJson& out);
// One entry of the object being written: the key and the position's code.
void write_position_field(json::OrderedJson& object, std::string_view key, Position position);
// One entry whose value is the position's code, or null without one.
void write_optional_small_int_field(json::OrderedJson& object, std::string_view key, std::optional<Position> position);
// One entry whose value is the array of the integers in list order.
void write_int_array_field(json::OrderedJson& object, std::string_view key, std::span<const std::int32_t> values);
// The colours as an object with "primary" and then "secondary".
json::OrderedJson write_colors(const Colors& colors);
// The entry "colors": the colours' object.
void write_colors_field(json::OrderedJson& object, const Colors& colors);

}  // namespace bt
