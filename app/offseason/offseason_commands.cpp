// The year's phase machine.

#include "app/command/dispatcher.hpp"
#include "app/offseason/advance.hpp"

namespace bt {

void register_offseason_commands(CommandTable& table) {
    table.on_save("advance", [](OpenSave& save) { return advance(save); });
}

}  // namespace bt
