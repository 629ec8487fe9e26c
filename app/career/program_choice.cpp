/*
 * Turns the user's entries into the head coach of a program in two stages. What can be judged from
 * the entries alone is checked first, without touching the save; the checks that need the save
 * then share one transaction with the writes. All three updates come after the last check, and a
 * refusal raises before the commit.
 */
#include "app/career/program_choice.hpp"

#include <fmt/format.h>
#include <string>

#include "app/db/transaction.hpp"
#include "app/error/error.hpp"
#include "app/game/save_readers.hpp"
#include "engine/text/name_limit.hpp"
#include "engine/text/unicode.hpp"

namespace bt {
namespace {

constexpr std::int64_t kCoachPoints = 100;
constexpr std::int32_t kMaxPointsOnOne = 50;

// Ratings of 50, 30 and 20 pass; 60, 20 and 20 break the cap, and 40, 30 and 20 total only 90.
bool points_split(const CoachSetup& coach) {
    for (const std::int32_t points : {coach.recruiting, coach.scouting, coach.development}) {
        if (points < 1 || points > kMaxPointsOnOne) return false;
    }
    return std::int64_t{coach.recruiting} + coach.scouting + coach.development == kCoachPoints;
}

}  // namespace

void choose_program(db::Connection& connection, std::int64_t program_id, const CoachSetup& coach) {
    if (!points_split(coach)) raise(AppError::fixed("split all 100 points, 50 at most on any one rating"));
    // The trimmed copy is both checked and stored, so a name of blanks counts as missing.
    const std::string first_name(text::trim(coach.first_name));
    const std::string last_name(text::trim(coach.last_name));
    if (first_name.empty() || last_name.empty()) raise(AppError::coach_name_missing());
    if (text::name_too_long(first_name) || text::name_too_long(last_name)) {
        raise(AppError::message(fmt::format("a coach's name is {} characters at most", text::kMaxNameChars)));
    }

    db::Transaction tx(connection);
    if (connection.query_value<std::optional<std::int64_t>>("SELECT user_program_id FROM game WHERE id = 1")) {
        raise(AppError::program_chosen());
    }
    require_program(connection, program_id);
    const auto head_coach = find_head_coach(connection, program_id);
    if (!head_coach) raise(AppError::damaged(fmt::format("program {} has no head coach", program_id)));
    // The coach's row is updated in place, so his id and whatever refers to it stay valid.
    connection.execute(
        "UPDATE coaches SET first_name = ?1, last_name = ?2, salary = 0, "
        "hired_year = (SELECT year FROM game WHERE id = 1), "
        "hire_prestige = (SELECT prestige FROM programs WHERE id = ?3) WHERE id = ?4",
        first_name, last_name, program_id, *head_coach);
    connection.execute("UPDATE coaches SET recruiting = ?1, scouting = ?2, development = ?3 WHERE id = ?4",
                       coach.recruiting, coach.scouting, coach.development, *head_coach);
    // Once this is set, the check at the top of the transaction refuses a second choice.
    connection.execute("UPDATE game SET user_program_id = ?1 WHERE id = 1", program_id);
    tx.commit();
}

}  // namespace bt
