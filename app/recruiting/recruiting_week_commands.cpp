// The user's commands of a pitching week: end it, letting every computer program pitch, or hand it to his
// staff first.

#include "app/command/dispatcher.hpp"
#include "app/game/game_state.hpp"
#include "app/recruiting/pitch_session.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/recruiting/staff_week.hpp"

namespace bt {
namespace {

// An open pitch blocks the week's end and the staff; a closed one left in the slot is dropped, even when
// the command is refused later.
void clear_closed_pitch(OpenSave& save) {
    if (pitch_in_progress(save) != nullptr) raise(AppError::fixed(std::string(kFinishPitchFirst)));
    save.pitch.reset();
}

OrderedJson end_recruiting_week(OpenSave& save) {
    clear_closed_pitch(save);
    end_recruiting_week_for_all(save.connection);
    return game_state_reply(save);
}

OrderedJson auto_recruit_week(OpenSave& save) {
    clear_closed_pitch(save);
    return run_staff_week(save.connection);
}

}  // namespace

void register_recruiting_week_commands(CommandTable& table) {
    table.on_save("end_recruiting_week", end_recruiting_week);
    table.on_save("auto_recruit_week", auto_recruit_week);
}

}  // namespace bt
