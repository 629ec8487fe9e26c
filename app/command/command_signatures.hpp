#pragma once
// The fixed table of the 115 commands: name, argument keys in declared order, and how each runs.

#include <span>
#include <string_view>
#include <vector>

namespace bt {

enum class Frame {
    Save,     // runs inside with_save: needs an open save
    Session,  // takes the session lock itself (save files, game state, unlocks)
    Free,     // touches no session at all
    Direct,   // touches no session and runs on the calling thread
};

struct CommandSignature {
    std::string_view name;
    std::vector<std::string_view> keys;
    Frame frame;
};

const std::vector<CommandSignature>& command_signatures();
const CommandSignature* find_command_signature(std::string_view name);

}  // namespace bt
