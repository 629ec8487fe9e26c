/*
 * Answers whether the phase may end with one switch, in which a case queries only what its own
 * phase depends on. It reads and never writes; build_game_state uses the answer for can_advance.
 */
#include "app/game/phase_check.hpp"

#include "app/game/save_readers.hpp"

namespace bt {
namespace {

inline constexpr std::int32_t kRecruitingDoneWeek = 6;

// True unless the user's head coach has this year's evaluation at the user's program with the
// outcome 'fired'.
bool head_coach_kept(db::Connection& connection, const GameRow& game) {
    // Without a program, or below without a head coach, nobody can have been fired, so the phase
    // may end.
    if (!game.user_program_id) return true;
    const auto coach = find_head_coach(connection, *game.user_program_id);
    if (!coach) return true;
    for (const auto& row : connection.query(
             "SELECT program_id, outcome FROM evaluations WHERE coach_id = ?1 AND year = ?2", *coach, game.year)) {
        const auto [program_id, outcome] = row.as<std::int64_t, std::string>();
        // The program must match too: a coach fired at program 4 this year who now leads the
        // user's program 9 does not hold up the phase.
        if (outcome == "fired" && program_id == *game.user_program_id) return false;
    }
    return true;
}

}  // namespace

bool check_can_advance(db::Connection& connection, const GameRow& game) {
    switch (game.phase) {
    case Phase::Preseason: return game.user_program_id.has_value();
    case Phase::RegularSeason:
        // Unplayed games of other stages do not count, and a year without regular games passes.
        return !connection.query_value<bool>(
            "SELECT EXISTS (SELECT 1 FROM games WHERE year = ?1 AND stage = 'regular' AND home_runs IS NULL)",
            game.year);
    case Phase::Postseason: return load_champion_id(connection, game.year).has_value();
    case Phase::PostseasonWrap: return head_coach_kept(connection, game);
    // The week must be equal, not just reached: 5 and 7 both answer no.
    case Phase::Recruiting: return load_recruiting_week(connection) == kRecruitingDoneWeek;
    case Phase::ProgramInvestment:
    case Phase::RosterAttrition:
    case Phase::ClassRankings:
    case Phase::Development: return true;
    }
    // Reached only when the phase holds a value that has no case above.
    return true;
}

}  // namespace bt
