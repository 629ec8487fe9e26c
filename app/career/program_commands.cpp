// The choose-a-program screen: every program, the preview of one, and the user's choice.

#include "app/career/program_choice.hpp"
#include "app/career/program_preview.hpp"
#include "app/command/dispatcher.hpp"
#include "app/game/game_state.hpp"
#include "app/lineup/program_list.hpp"

namespace bt {

void register_program_commands(CommandTable& table) {
    table.on_save("list_programs", [](OpenSave& save) {
        OrderedJson list = OrderedJson::array();
        for (const ProgramListEntry& entry : load_program_list(save.connection))
            list.push_back(write_program_header(entry));
        return list;
    });

    table.on_save<std::int64_t>("program_preview", [](OpenSave& save, std::int64_t program_id) {
        return program_preview(save.connection, program_id);
    });

    // The types follow the order of this command's keys in command_signatures.cpp. The last three
    // are alike, so swapping two ratings in the lambda would still compile.
    table.on_save<std::int64_t, std::string, std::string, std::int32_t, std::int32_t, std::int32_t>(
        "choose_program",
        [](OpenSave& save, std::int64_t program_id, const std::string& first_name, const std::string& last_name,
           std::int32_t recruiting, std::int32_t scouting, std::int32_t development) {
            // CoachSetup only views the two names; they outlive the call, and choose_program makes
            // its own copies.
            choose_program(save.connection, program_id,
                           CoachSetup{first_name, last_name, recruiting, scouting, development});
            // A refused choice raises before this point, so the reply is built after the new
            // program is committed.
            return game_state_reply(save);
        });
}

}  // namespace bt
