// Every command area registers its bodies here; the names, keys and frames live in command/command_specs.cpp.

#include "app/command/dispatcher.hpp"

namespace bt {

// Declared by hand with no shared header, so each signature must match its area's definition; one
// that has no definition fails at link time.
void register_lib_commands(CommandTable& table);
void register_budget_commands(CommandTable& table);
void register_roster_commands(CommandTable& table);
void register_lineup_commands(CommandTable& table);
void register_shell_commands(CommandTable& table);
void register_saves_commands(CommandTable& table);
void register_universes_commands(CommandTable& table);
void register_achievement_commands(CommandTable& table);
void register_program_commands(CommandTable& table);
void register_game_state_commands(CommandTable& table);
void register_league_commands(CommandTable& table);
void register_offseason_commands(CommandTable& table);
void register_stats_commands(CommandTable& table);
void register_gameday_commands(CommandTable& table);
void register_season_commands(CommandTable& table);
void register_results_commands(CommandTable& table);

// Runs inside the static initialiser of command_table(), so no register function may call
// command_table() itself. The order of the calls does not matter: bodies go into a map by name,
// and a second body for a name throws instead of replacing the first. Leaving out an area's call
// leaves its commands without bodies, and require_every_body then throws when the table is built.
void register_all_commands(CommandTable& table) {
    register_lib_commands(table);
    register_budget_commands(table);
    register_roster_commands(table);
    register_lineup_commands(table);
    register_shell_commands(table);
    register_saves_commands(table);
    register_universes_commands(table);
    register_achievement_commands(table);
    register_program_commands(table);
    register_game_state_commands(table);
    register_league_commands(table);
    register_offseason_commands(table);
    register_stats_commands(table);
    register_gameday_commands(table);
    register_season_commands(table);
    register_results_commands(table);
}

}  // namespace bt
