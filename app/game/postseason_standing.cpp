#include "app/game/postseason_standing.hpp"

#include <algorithm>
#include <vector>

#include "app/game/bracket_readers.hpp"

namespace bt {
namespace {

// The losses that put a program out of a bracket not yet decided: one in single games, two in a
// double-elimination pool or a series.
std::int64_t losses_to_go_out(BracketFormat format) { return format == BracketFormat::Single ? 1 : 2; }

}  // namespace

std::optional<PostseasonStanding> load_postseason_standing(db::Connection& connection, const GameRow& game) {
    if (game.phase != Phase::Postseason || !game.user_program_id) return std::nullopt;
    const std::int64_t mine = *game.user_program_id;

    std::vector<Bracket> national = load_year_brackets(connection, game.year);
    std::erase_if(national, [](const Bracket& b) { return b.stage == "conference"; });
    if (national.empty()) return PostseasonStanding::Alive;  // the field is not drawn yet

    std::optional<Bracket> latest;
    for (const Bracket& b : national) {
        const auto teams = load_bracket_team_ids(connection, b.id);
        if (std::find(teams.begin(), teams.end(), mine) != teams.end()) latest = b;
    }
    if (!latest) return PostseasonStanding::Out;

    if (latest->champion_id) {
        if (*latest->champion_id != mine) return PostseasonStanding::Out;
        return latest->stage == "final" ? PostseasonStanding::Champion : PostseasonStanding::Alive;
    }
    const std::int64_t losses = count_bracket_losses(connection, latest->id, mine);
    return losses >= losses_to_go_out(latest->format) ? PostseasonStanding::Out : PostseasonStanding::Alive;
}

}  // namespace bt
