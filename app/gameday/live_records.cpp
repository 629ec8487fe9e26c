/*
 * Turns the two sides and the action list of a managed game into JSON text and back. Writing
 * builds an array from the engine's own value writers. Reading goes through one helper that checks
 * the nesting, then parses, and turns a read error into the damaged-save error, so callers meet
 * one kind of failure.
 */
#include "app/gameday/live_records.hpp"

#include <fmt/format.h>

#include "engine/json/nesting.hpp"
#include "engine/json/write.hpp"
#include "engine/sim/action_json.hpp"
#include "engine/sim/model_json.hpp"

namespace bt {
namespace {

// The deepest a stored text may nest: a hitter's ratings inside the lineup of a side lie six levels down.
constexpr std::size_t kMaxDepth = 16;

template <typename T>
T read_stored(std::string_view text) {
    try {
        // The depth comes first, so a text nested past 16 levels is refused before the parser
        // works through it.
        json::check_nesting(text, kMaxDepth);
        return json::read_text<T>(text);
    } catch (const json::ReadError& e) {
        raise(json_error_text(e));
    }
}

}  // namespace

std::string write_sides(const GameSides& sides) {
    json::OrderedJson out = json::OrderedJson::array();
    for (const sim::Side& side : sides) out.push_back(sim::write_side(side));
    return json::write_text(out);
}

std::string write_action_list(const std::vector<sim::Action>& actions) {
    json::OrderedJson out = json::OrderedJson::array();
    for (const sim::Action& action : actions) out.push_back(sim::write_action(action));
    return json::write_text(out);
}

GameSides parse_sides(std::string_view text) {
    GameSides sides = read_stored<GameSides>(text);
    for (const sim::Side& side : sides) {
        // The count is read from the text, so it is checked here: eight hitters raise "a lineup of
        // 8 hitters, expected 9".
        if (side.lineup.size() != sim::kLineupSize) {
            raise(AppError::damaged(fmt::format("a lineup of {} hitters, expected 9", side.lineup.size())));
        }
    }
    return sides;
}

std::vector<sim::Action> parse_actions(std::string_view text) { return read_stored<std::vector<sim::Action>>(text); }

AppError json_error_text(const json::ReadError& error) { return AppError::damaged(error.what()); }

}  // namespace bt
