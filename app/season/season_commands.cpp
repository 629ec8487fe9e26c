// The commands that move the season on: sim and play_next_game.

#include "app/command/dispatcher.hpp"
#include "app/game/game_state.hpp"
#include "app/season/season_play.hpp"
#include "engine/core/enum_json.hpp"

namespace bt {

void register_season_commands(CommandTable& table) {
    table.on_save<SimScope>("sim", [](OpenSave& save, SimScope scope) {
        simulate_scope(save.connection, scope);
        return game_state_reply(save);
    });

    table.on_save("play_next_game", [](OpenSave& save) {
        play_next_game(save.connection);
        return game_state_reply(save);
    });
}

}  // namespace bt
