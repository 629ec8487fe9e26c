// Statistics commands: a program's player statistics of the current season.

#include <cstdint>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "app/stats/season_stat_rows.hpp"
#include "app/stats/stat_row_json.hpp"

namespace bt {
namespace {

// Any program may be asked for; one without lines answers three empty lists.
OrderedJson team_stats(OpenSave& save, std::int64_t program_id) {
    const GameRow game = load_game_row(save.connection);
    return write_player_season_stats(load_player_season_stats(save.connection, program_id, game.year));
}

}  // namespace

void register_stats_commands(CommandTable& table) { table.on_save<std::int64_t>("team_stats", team_stats); }

}  // namespace bt
