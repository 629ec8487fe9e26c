/*
 * Gathers the state of the open save from many small readers into one GameState and turns that
 * into JSON. The game row comes first, because the year and the user's program in it steer the
 * later queries. game_state_reply chains both steps for a command that has just changed the save,
 * and nothing is kept between calls.
 */
#include "app/game/game_state.hpp"

#include "app/game/naming_store.hpp"
#include "app/game/phase_check.hpp"
#include "app/game/save_readers.hpp"
#include "app/game/stored_values.hpp"
#include "engine/json/write.hpp"
#include "engine/universe/universe_json.hpp"

namespace bt {
namespace {

constexpr std::int32_t kDaysPerWeek = 7;

std::int32_t week_of_day(std::int32_t day) {
    // Integer division truncates toward zero, so a negative day with a remainder needs one week
    // less: day -1 gives 0 - 1 = -1 and so week 0, day -7 gives -1 and also week 0, day 7 gives
    // week 2.
    const std::int32_t floor_weeks = day / kDaysPerWeek - (day % kDaysPerWeek < 0 ? 1 : 0);
    return floor_weeks + 1;
}

}  // namespace

GameState build_game_state(std::string_view save_id, db::Connection& connection) {
    const auto row = connection.query_optional(
        "SELECT name, year, phase, user_program_id, transfers_enabled FROM game WHERE id = 1");
    // This has to come before load_game_row, which answers a missing row with a database error
    // instead of the damage message.
    if (!row) raise(AppError::damaged("missing game row"));
    GameState state;
    state.save_id = save_id;
    std::string phase;
    std::tie(state.name, state.year, phase, state.user_program_id, state.transfers_enabled) =
        row->as<std::string, std::int64_t, std::string, std::optional<std::int64_t>, bool>();

    // The same row is read again as a GameRow, the form that the phase check, Game Day and the
    // standing take.
    const GameRow game = load_game_row(connection);
    state.next_day = load_next_day(connection, state.year);
    state.naming = load_naming(connection);
    state.phase = parse_stored_phase(phase);
    // When the year has no unplayed game left, both the day and the week stay absent.
    if (state.next_day) state.week = week_of_day(*state.next_day);
    state.can_advance = check_can_advance(connection, game);
    state.recruiting_week = load_recruiting_week(connection);
    state.signing_wave = load_signing_wave(connection);
    state.game_day = load_game_day(connection, game);
    state.standing = load_postseason_standing(connection, game);
    return state;
}

json::OrderedJson serialize_game_state(const GameState& state) {
    // Keys keep the order in which they are assigned, so moving a line below changes the reply.
    json::OrderedJson out = json::OrderedJson::object();
    out["naming"] = serialize_naming(state.naming);
    out["save_id"] = state.save_id;
    out["name"] = state.name;
    out["year"] = state.year;
    out["phase"] = state.phase;
    out["user_program_id"] = json::nullable(state.user_program_id);
    out["transfers_enabled"] = state.transfers_enabled;
    out["next_day"] = json::nullable(state.next_day);
    out["week"] = json::nullable(state.week);
    out["can_advance"] = state.can_advance;
    out["recruiting_week"] = state.recruiting_week;
    out["signing_wave"] = state.signing_wave;
    if (state.game_day) {
        json::OrderedJson day = json::OrderedJson::object();
        day["game_id"] = state.game_day->game_id;
        day["started"] = state.game_day->started;
        out["game_day"] = std::move(day);
    } else {
        out["game_day"] = nullptr;
    }
    out["standing"] = json::nullable(state.standing);
    return out;
}

json::OrderedJson game_state_reply(OpenSave& save) {
    return serialize_game_state(build_game_state(save.id, save.connection));
}

}  // namespace bt
