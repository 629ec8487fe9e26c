#include "engine/core/enum_json.hpp"

#include <string>

namespace bt {

void write_position_code(Position position, json::OrderedJson& out) { out = to_text(position); }

void write_position_field(json::OrderedJson& object, std::string_view key, Position position) {
    write_position_code(position, object[std::string(key)]);
}

void write_optional_small_int_field(json::OrderedJson& object, std::string_view key, std::optional<Position> position) {
    if (position) {
        write_position_field(object, key, *position);
    } else {
        object[std::string(key)] = nullptr;
    }
}

void write_int_array_field(json::OrderedJson& object, std::string_view key, std::span<const std::int32_t> values) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const std::int32_t v : values) list.push_back(v);
    object[std::string(key)] = std::move(list);
}

void write_colors_field(json::OrderedJson& object, const Colors& colors) {
    json::OrderedJson value = json::OrderedJson::object();
    value["primary"] = colors.primary;
    value["secondary"] = colors.secondary;
    object["colors"] = std::move(value);
}

}  // namespace bt
