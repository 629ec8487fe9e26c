// Commands of the user's application-wide settings.
#include "app/command/dispatcher.hpp"
#include "app/host/settings.hpp"

namespace bt {

void register_settings_commands(CommandTable& table) {
    table.on_context("get_settings", [](Context&) { return settings_json(load_settings()); });

    // The reply is built from the settings received, not read back after storing, and has the same
    // form as the answer of get_settings.
    table.on_context<Settings>("set_settings", [](Context& ctx, const Settings& settings) {
        store_settings(ctx.shell, settings);
        return settings_json(settings);
    });
}

}  // namespace bt
