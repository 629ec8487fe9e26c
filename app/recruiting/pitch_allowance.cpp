/*
 * Answers how many pitches a coach gets in a week and how many he has used, from the budgets and
 * the stored pitches; the caller compares the two.
 */
#include "app/recruiting/pitch_allowance.hpp"

#include "engine/recruiting/pitch/allowance.hpp"

namespace bt {

std::pair<std::int64_t, std::int64_t> load_budget_split(db::Connection& connection, std::int64_t program_id) {
    // The newest year comes first and one row is taken, so older budgets have no effect.
    const auto row = connection.query_optional(
        "SELECT development, recruiting FROM budgets WHERE program_id = ?1 ORDER BY year DESC LIMIT 1", program_id);
    if (!row) return {0, 0};
    const auto [development, recruiting] = row->as<std::int64_t, std::int64_t>();
    return {development, recruiting};
}

std::uint32_t coach_pitch_allowance(db::Connection& connection, std::int64_t program_id, std::int64_t recruiting,
                                    std::string_view role) {
    // The second half of the split is the recruiting allocation; any role other than "head" passes
    // 0 without a query.
    const std::int64_t allocation = role == "head" ? load_budget_split(connection, program_id).second : 0;
    return recruiting::coach_pitch_allowance(recruiting, role, allocation);
}

std::int64_t count_coach_pitches(db::Connection& connection, std::int64_t year, std::int64_t week,
                                 std::int64_t coach_id) {
    return connection.query_value<std::int64_t>(
        "SELECT COUNT(*) FROM recruit_pitches WHERE year = ?1 AND week = ?2 AND coach_id = ?3", year, week, coach_id);
}

}  // namespace bt
