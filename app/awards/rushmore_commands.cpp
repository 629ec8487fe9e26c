// The Mount Rushmore views and the user's picks on his own school's mountain. The picks answer null;
// the interface reads the mountain again.

#include "app/awards/rushmore_picks.hpp"
#include "app/awards/rushmore_view.hpp"
#include "app/command/dispatcher.hpp"

namespace bt {

void register_rushmore_commands(CommandTable& table) {
    table.on_save<Scope>("rushmore", [](OpenSave& save, Scope scope) { return rushmore_view(save.connection, scope); });

    table.on_save("rushmore_candidates", [](OpenSave& save) { return rushmore_candidates(save.connection); });

    table.on_save<std::int64_t>("rushmore_carvings", [](OpenSave& save, std::int64_t year) {
        return rushmore_carvings(save.connection, year);
    });

    table.on_save<std::int64_t, std::optional<std::int64_t>>(
        "rushmore_pick", [](OpenSave& save, std::int64_t player_id, std::optional<std::int64_t> replace_id) {
            rushmore_pick(save.connection, player_id, replace_id);
            return OrderedJson(nullptr);
        });

    table.on_save<std::int64_t>("rushmore_unpick", [](OpenSave& save, std::int64_t player_id) {
        rushmore_unpick(save.connection, player_id);
        return OrderedJson(nullptr);
    });
}

}  // namespace bt
