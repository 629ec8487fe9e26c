/*
 * Writes positions, integer lists and color pairs into JSON. The field helpers set a member on an
 * object the caller owns, and the position and color ones reuse the matching value writer.
 */
#include "engine/core/enum_json.hpp"

#include <string>

#include "engine/json/members.hpp"

namespace bt {

void write_position_code(Position position, json::OrderedJson& out) { out = to_text(position); }

void write_position_field(json::OrderedJson& object, std::string_view key, Position position) {
    write_position_code(position, object[std::string(key)]);
}

void write_optional_small_int_field(json::OrderedJson& object, std::string_view key, std::optional<Position> position) {
    if (position) {
        write_position_field(object, key, *position);
    } else {
        // An absent position is written as an explicit null, so the key is present either way.
        object[std::string(key)] = nullptr;
    }
}

void write_int_array_field(json::OrderedJson& object, std::string_view key, std::span<const std::int32_t> values) {
    // An empty span still yields an empty array, not null.
    json::OrderedJson list = json::OrderedJson::array();
    for (const std::int32_t v : values) list.push_back(v);
    object[std::string(key)] = std::move(list);
}

json::OrderedJson write_colors(const Colors& colors) {
    json::OrderedJson value = json::object_with_room(2);
    json::append_member(value, "primary", colors.primary);
    json::append_member(value, "secondary", colors.secondary);
    return value;
}

// The key is fixed to "colors", so an object holds one such pair.
void write_colors_field(json::OrderedJson& object, const Colors& colors) { object["colors"] = write_colors(colors); }

}  // namespace bt
