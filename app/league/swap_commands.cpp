// Non-conference swaps of the preseason: the slate, a slot's options, and the swap.

#include <cstdint>

#include "app/command/dispatcher.hpp"
#include "app/league/swaps.hpp"

namespace bt {

void register_swap_commands(CommandTable& table) {
    table.on_save("swap_slate", [](OpenSave& save) {
        return write_swap_slate(build_swap_slate(save.connection, load_game_row(save.connection)));
    });
    table.on_save<std::int64_t>("swap_options", [](OpenSave& save, std::int64_t game_id) {
        return write_swap_choices(load_swap_choices(save.connection, game_id));
    });
    table.on_save<std::int64_t, std::int64_t>(
        "swap_opponent", [](OpenSave& save, std::int64_t game_id, std::int64_t program_id) {
            return write_swap_slate(swap_opponent(save.connection, game_id, program_id));
        });
}

}  // namespace bt
