// Results commands: schedules, box scores, the scoreboard, brackets, standings, RPI movers, team
// ranks and the home page's feeds. They only read the save, outside any transaction.

#include <cstdint>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "app/game/naming_store.hpp"
#include "app/results/box_score.hpp"
#include "app/results/bracket_view.hpp"
#include "app/results/home_week.hpp"
#include "app/results/rpi_moves.hpp"
#include "app/results/schedule_view.hpp"
#include "app/results/scoreboard.hpp"
#include "app/results/standings.hpp"
#include "app/results/team_ranks.hpp"
#include "app/results/week_notes_view.hpp"

namespace bt {
namespace {

// Reads the game row afresh on each call, so a command follows the save's present year and nothing
// has to be refreshed when the year changes.
std::int64_t current_year(OpenSave& save) { return load_game_row(save.connection).year; }

}  // namespace

// Ties each command name to a loader and its matching writer: the loader reads the save into plain
// structs and the writer turns them into JSON. The template argument is the type of the command's
// one argument, a program id, game id or week; brackets and standings take none. The names are
// what callers ask for, so renaming one breaks them.
void register_results_commands(CommandTable& table) {
    table.on_save<std::int64_t>("schedule", [](OpenSave& save, std::int64_t program_id) {
        return write_schedule(load_program_schedule(save.connection, program_id, current_year(save)));
    });
    table.on_save<std::int64_t>("box_score", [](OpenSave& save, std::int64_t game_id) {
        return write_box_score(load_box_score(save.connection, game_id));
    });
    table.on_save<std::int32_t>("national_games", [](OpenSave& save, std::int32_t week) {
        // The week goes to the writer as well, because the scoreboard rows carry only a day.
        return write_scoreboard(load_scoreboard(save.connection, current_year(save), week), week);
    });
    table.on_save<>("brackets", [](OpenSave& save) {
        const std::int64_t year = current_year(save);
        // Bracket names depend on the save's own naming, so it is loaded along with the brackets
        // on each request.
        return write_bracket_views(load_bracket_views(save.connection, year, load_naming(save.connection)));
    });
    table.on_save<>("standings", [](OpenSave& save) {
        return write_standings(load_standings(save.connection, current_year(save)));
    });
    table.on_save<std::int32_t>("rpi_moves", [](OpenSave& save, std::int32_t week) {
        return write_rpi_moves(load_rpi_moves(save.connection, current_year(save), week));
    });
    table.on_save<std::int64_t>("team_ranks", [](OpenSave& save, std::int64_t program_id) {
        // The year always comes from the save, not from the caller, so these commands can't ask
        // for an earlier season.
        return write_team_ranks(load_team_ranks(save.connection, current_year(save), program_id));
    });
    table.on_save<std::int64_t>("home_week", [](OpenSave& save, std::int64_t program_id) {
        return write_home_week(load_home_week(save.connection, current_year(save), program_id));
    });
    table.on_save<std::int32_t>("week_notes", [](OpenSave& save, std::int32_t week) {
        return write_week_notes(load_week_notes(save.connection, current_year(save), week));
    });
}

}  // namespace bt
