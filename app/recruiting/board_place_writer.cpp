/*
 * Turns a program's place on a suitor list into JSON, with members in the order they are appended.
 * The place writer hands the programs ahead and the next one to the program writer, moving each in
 * so that its school text need not be copied.
 */
#include "app/recruiting/board_place_writer.hpp"

#include <utility>

#include "engine/core/enum_json.hpp"
#include "engine/json/members.hpp"

namespace bt {

json::OrderedJson write_place_program(recruiting::PlaceProgram program) {
    json::OrderedJson out = json::object_with_room(3);
    json::append_member(out, "school", std::move(program.school));
    json::append_member(out, "colors", write_colors(program.colors));
    json::append_member(out, "open", program.open);
    return out;
}

json::OrderedJson write_board_place(recruiting::PlaceEntry entry) {
    json::OrderedJson out = json::object_with_room(4);
    json::append_member(out, "place", entry.place);
    json::append_member(out, "out", entry.out);
    json::OrderedJson ahead = json::array_with_room(entry.ahead.size());
    for (recruiting::PlaceProgram& program : entry.ahead) ahead.push_back(write_place_program(std::move(program)));
    json::append_member(out, "ahead", std::move(ahead));
    // Without a next program the key is still written, holding null.
    json::append_member(out, "next",
                        entry.next ? write_place_program(std::move(*entry.next)) : json::OrderedJson(nullptr));
    return out;
}

}  // namespace bt
