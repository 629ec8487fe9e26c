// The league of the open save: its rules.

#include "app/command/dispatcher.hpp"
#include "app/game/rules_store.hpp"
#include "engine/league/rules_json.hpp"

namespace bt {

void register_league_commands(CommandTable& table) {
    table.on_save("league_rules", [](OpenSave& save) { return write_rules(load_rules(save.connection)); });
}

}  // namespace bt
