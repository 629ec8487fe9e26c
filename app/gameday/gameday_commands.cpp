// The Game Day commands: marking a game to manage, its preview and start, and playing it.

#include "app/command/dispatcher.hpp"
#include "app/game/game_state.hpp"
#include "app/gameday/live_requests.hpp"
#include "app/gameday/season_links.hpp"
#include "app/season/pick.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/sim/action_json.hpp"

namespace bt {

// Each handler is typed by the arguments it takes and runs on an open save. set_managed answers
// with the game state, the other four with the JSON of a LiveView.
void register_gameday_commands(CommandTable& table) {
    table.on_save<std::int64_t, bool>("set_managed", [](OpenSave& save, std::int64_t game_id, bool on) {
        mark_managed(save.connection, game_id, on);
        return game_state_reply(save);
    });
    table.on_save<Pick>("game_day", [](OpenSave& save, const Pick& pick) {
        return write_live_view(game_day_view(save.connection, pick));
    });
    table.on_save<Pick>("start_game", [](OpenSave& save, const Pick& pick) {
        return write_live_view(start_live_game(save.connection, pick));
    });
    table.on_save<sim::Action>("game_action", [](OpenSave& save, const sim::Action& action) {
        // The action joins the stored list, and Until::Pause is fixed here, so this request cannot
        // choose how far play runs on.
        const LiveView view = run_live_game(save.connection, action, sim::Until::Pause);
        return write_live_view(view);
    });
    table.on_save<sim::Until>("game_sim", [](OpenSave& save, sim::Until until) {
        // No action is added: the stored ones are replayed and the caller's until decides how far
        // play goes on.
        const LiveView view = run_live_game(save.connection, std::nullopt, until);
        return write_live_view(view);
    });
}

}  // namespace bt
