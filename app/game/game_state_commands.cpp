// The game state of the open save.

#include <mutex>

#include "app/command/dispatcher.hpp"
#include "app/game/game_state.hpp"

namespace bt {

void register_game_state_commands(CommandTable& table) {
    // Takes the lock itself: its errors are answered without being logged.
    table.on_context("game_state", [](Context& ctx) {
        std::lock_guard lock(ctx.session.mutex);
        if (!ctx.session.save) raise(AppError::no_save());
        return game_state_reply(*ctx.session.save);
    });
}

}  // namespace bt
