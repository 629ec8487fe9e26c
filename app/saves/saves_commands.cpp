// Save commands: list, create, open, close and delete saves.

#include "app/command/dispatcher.hpp"
#include "app/saves/save_commands.hpp"
#include "engine/league/rules_json.hpp"
#include "engine/universe/universe_json.hpp"

namespace bt {

// Binds the five save commands to their names in the table, each through a small function that
// passes on the session and the arguments already read into their types. Listing ignores the
// context because it needs no session. Deleting and closing return nothing themselves, so their
// wrappers answer null once the call has come back without an error.
void register_saves_commands(CommandTable& table) {
    table.on_context("list_saves", [](Context&) { return list_saves(); });

    table.on_context<std::string, std::optional<Universe>, std::optional<Rules>>(
        "create_save",
        [](Context& ctx, const std::string& name, const std::optional<Universe>& universe,
           const std::optional<Rules>& rules) { return create_save(ctx.session, name, universe, rules); });

    table.on_context<std::string>("open_save",
                                  [](Context& ctx, const std::string& id) { return open_save(ctx.session, id); });

    table.on_context<std::string>("delete_save", [](Context& ctx, const std::string& id) {
        delete_save(ctx.session, id);
        return OrderedJson(nullptr);
    });

    table.on_context("close_save", [](Context& ctx) {
        close_save(ctx.session);
        return OrderedJson(nullptr);
    });
}

}  // namespace bt
