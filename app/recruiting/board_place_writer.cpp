#include "app/recruiting/board_place_writer.hpp"

#include "engine/core/enum_json.hpp"

namespace bt {

json::OrderedJson write_place_program(const recruiting::PlaceProgram& program) {
    json::OrderedJson out = json::OrderedJson::object();
    out["school"] = program.school;
    write_colors_field(out, program.colors);
    out["open"] = program.open;
    return out;
}

json::OrderedJson write_board_place(const recruiting::PlaceEntry& entry) {
    json::OrderedJson out = json::OrderedJson::object();
    out["place"] = entry.place;
    out["out"] = entry.out;
    json::OrderedJson ahead = json::OrderedJson::array();
    for (const recruiting::PlaceProgram& program : entry.ahead) ahead.push_back(write_place_program(program));
    out["ahead"] = std::move(ahead);
    if (entry.next) {
        out["next"] = write_place_program(*entry.next);
    } else {
        out["next"] = nullptr;
    }
    return out;
}

}  // namespace bt
