// Scouting a recruit for the user's program.

#include <cstdint>

#include "app/command/dispatcher.hpp"
#include "app/recruiting/scouting.hpp"

namespace bt {
namespace {

OrderedJson scout(OpenSave& save, std::int64_t recruit_id) {
    scout_recruit(save.connection, recruit_id);
    return nullptr;
}

}  // namespace

void register_scouting_commands(CommandTable& table) { table.on_save<std::int64_t>("scout", scout); }

}  // namespace bt
