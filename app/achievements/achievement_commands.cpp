// The achievement list, the unlocks waiting for the interface, and the check after every change.

#include <mutex>

#include "app/achievements/achievement_check.hpp"
#include "app/achievements/achievement_list.hpp"
#include "app/achievements/pending_unlocks.hpp"
#include "app/command/change_hooks.hpp"
#include "app/command/dispatcher.hpp"

namespace bt {

void register_achievement_commands(CommandTable& table) {
    table.on_context("achievements",
                     [](Context&) { return write_achievement_list(achievement_list(load_unlocked())); });

    // Answers the unlocks queued since the last call, once; never fails.
    table.on_context("take_unlocks", [](Context& ctx) {
        std::lock_guard lock(ctx.session.mutex);
        std::vector<Achievement> taken;
        if (ctx.session.save) taken.swap(pending_unlocks(*ctx.session.save));
        return write_achievement_list(taken);
    });

    on_save_changed([](OpenSave& save, std::string_view) { check_achievements(save); });
}

}  // namespace bt
