// The recruiting reads: the board with the user's stars, one recruit's page, the staff's recruiting state, the national class rankings and the hometown map
// of any program's players.

#include <cstdint>

#include "app/command/dispatcher.hpp"
#include "app/recruiting/class_rankings.hpp"
#include "app/recruiting/hometown_map.hpp"
#include "app/recruiting/recruit_board.hpp"
#include "app/recruiting/recruit_detail.hpp"
#include "app/recruiting/recruiting_state.hpp"

namespace bt {
namespace {

OrderedJson recruits(OpenSave& save) { return write_recruit_board(build_recruit_board(save.connection)); }

OrderedJson favorite_recruit(OpenSave& save, std::int64_t recruit_id, bool on) {
    set_favorite_recruit(save.connection, recruit_id, on);
    return nullptr;
}

OrderedJson recruit(OpenSave& save, std::int64_t id) {
    return write_recruit_detail(load_recruit_detail(save.connection, id));
}

OrderedJson recruiting_state(OpenSave& save) {
    return write_recruiting_state(load_recruiting_state(save.connection));
}

OrderedJson class_rankings(OpenSave& save) { return write_class_rankings(load_class_rankings(save.connection)); }

OrderedJson hometown_map(OpenSave& save, std::int64_t program_id) {
    return write_hometown_map(load_hometown_map(save.connection, program_id));
}

}  // namespace

void register_recruiting_view_commands(CommandTable& table) {
    table.on_save<>("recruits", recruits);
    table.on_save<std::int64_t, bool>("favorite_recruit", favorite_recruit);
    table.on_save<std::int64_t>("recruit", recruit);
    table.on_save<>("recruiting_state", recruiting_state);
    table.on_save<>("class_rankings", class_rankings);
    table.on_save<std::int64_t>("hometown_map", hometown_map);
}

}  // namespace bt
