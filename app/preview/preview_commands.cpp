// The season ahead: the standings odds with their cache, the preseason poll of any year and the
// user's season preview.

#include <optional>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "app/preview/odds_cache.hpp"
#include "app/preview/poll_rows.hpp"
#include "app/preview/season_preview_build.hpp"

namespace bt {

void register_preview_commands(CommandTable& table) {
    table.on_save("standings_odds", [](OpenSave& save) {
        const auto rows = standings_odds(save.connection);
        return rows ? write_odds_rows(*rows) : json::OrderedJson(nullptr);
    });
    table.on_save<std::optional<std::int64_t>>("preseason_poll", [](OpenSave& save, std::optional<std::int64_t> year) {
        const std::int64_t poll_year = year ? *year : load_game_row(save.connection).year;
        return write_poll_rows(load_poll_rows(save.connection, poll_year));
    });
    table.on_save("season_preview", [](OpenSave& save) {
        const std::int64_t program_id = require_user_program(load_game_row(save.connection));
        return write_season_preview(build_season_preview(save.connection, program_id));
    });
}

}  // namespace bt
