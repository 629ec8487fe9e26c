#include "engine/core/enum_json.hpp"

#include <string>

namespace bt {

void write_position_code(Position position, json::OrderedJson& out) {
    out = to_text(position);
}

void write_position_field(json::OrderedJson& object, std::string_view key, Position position) {
    write_position_code(position, object[std::string(key)]);
}

void write_colors_field(json::OrderedJson& object, const Colors& colors) {
    json::OrderedJson value = json::OrderedJson::object();
    value["primary"] = colors.primary;
    value["secondary"] = colors.secondary;
    object["colors"] = std::move(value);
}

}  // namespace bt
