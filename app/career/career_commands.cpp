// The head coach's career: the mandate while a season runs, the evaluation and job offers at Season
// Review, coach points, the career page and the pennants of every save.

#include "app/career/career_page.hpp"
#include "app/career/head_coach.hpp"
#include "app/career/job_change.hpp"
#include "app/career/mandate_view.hpp"
#include "app/career/pennants.hpp"
#include "app/career/season_review.hpp"
#include "app/command/dispatcher.hpp"
#include "app/game/game_state.hpp"
#include "app/saves/saves_folder.hpp"

namespace bt {

// Connects the career commands of the front end to the functions that read or change the save.
// Handlers added with on_save work on the connection of the open save, while the pennants go
// through on_context because they are read from the saves folder and need no open save. The
// handlers hold no rules of their own: refusals are raised in the functions they call.
void register_career_commands(CommandTable& table) {
    table.on_save("mandate", [](OpenSave& save) {
        const std::optional<Mandate> mandate = load_mandate(save.connection);
        // JSON null means there is no mandate at this moment; it isn't an error.
        return mandate ? write_mandate(*mandate) : OrderedJson(nullptr);
    });

    table.on_save("evaluation",
                  [](OpenSave& save) { return write_evaluation_view(load_evaluation_view(save.connection)); });

    table.on_save<std::int64_t>("accept_offer", [](OpenSave& save, std::int64_t program_id) {
        accept_offer(save.connection, program_id);
        // The user has just moved to another program, so the whole game state is answered again.
        return game_state_reply(save);
    });

    table.on_save<std::int32_t, std::int32_t, std::int32_t>("spend_coach_points", [](OpenSave& save,
                                                                                     std::int32_t recruiting,
                                                                                     std::int32_t scouting,
                                                                                     std::int32_t development) {
        // The three numbers are added to the ratings; they don't replace them.
        return write_coach_points(spend_coach_points(save.connection, CoachRatings{recruiting, scouting, development}));
    });

    table.on_save("coaching_career",
                  [](OpenSave& save) { return write_coaching_career(load_coaching_career(save.connection)); });

    table.on_context("career_pennants", [](Context&) {
        OrderedJson list = OrderedJson::array();
        // A save that can't be read is logged and left out, so the list can be shorter than the
        // folder.
        for (const Pennant& pennant : gather_career_pennants(saves_folder())) list.push_back(write_pennant(pennant));
        return list;
    });
}

}  // namespace bt
