/*
 * Finds gaps by comparing the years in one table with those in another, then fills them through
 * the selection and carving functions of the two stores. Each function reads its lists of years
 * before its first write, so no step changes what a later one takes on. The careers behind the
 * faces include the awards table, so awards added after the Rushmore replay have no part in it.
 */
#include "app/awards/backfill.hpp"

#include <string_view>
#include <vector>

#include "app/awards/award_selection_store.hpp"
#include "app/awards/rushmore_store.hpp"
#include "app/db/transaction.hpp"
#include "engine/awards/award_selection.hpp"

namespace bt {
namespace {

constexpr std::string_view kYearsWithoutAwards =
    "SELECT DISTINCT year FROM player_seasons WHERE year NOT IN (SELECT DISTINCT year FROM awards) ORDER BY year";
constexpr std::string_view kYearsWithoutFinalists =
    "SELECT DISTINCT year FROM awards WHERE year NOT IN (SELECT DISTINCT year FROM award_finalists) ORDER BY year";
constexpr std::string_view kYearsWithoutCoachAwards =
    "SELECT DISTINCT year FROM evaluations WHERE year NOT IN (SELECT DISTINCT year FROM coach_awards) ORDER BY year";
// One row of either kind is enough for a year to count as done. A year without any awards isn't
// listed, since the outer query reads awards too; it falls to kYearsWithoutAwards, and no year is
// handled by both.
constexpr std::string_view kYearsWithoutPositionAwards =
    "SELECT DISTINCT year FROM awards WHERE year NOT IN "
    "(SELECT year FROM awards WHERE kind IN ('gold_glove', 'silver_slugger')) ORDER BY year";

constexpr std::string_view kHasRushmoreRows =
    "SELECT EXISTS (SELECT 1 FROM rushmore_faces) OR EXISTS (SELECT 1 FROM rushmore_events)";
constexpr std::string_view kSeasonYears = "SELECT DISTINCT year FROM seasons ORDER BY year";

std::vector<std::int64_t> read_years(db::Connection& connection, std::string_view sql) {
    std::vector<std::int64_t> years;
    for (const auto& row : connection.query(sql)) years.push_back(row.get<std::int64_t>(0));
    return years;
}

}  // namespace

void backfill_history(db::Connection& connection) {
    const std::vector<std::int64_t> award_years = read_years(connection, kYearsWithoutAwards);
    const std::vector<std::int64_t> finalist_years = read_years(connection, kYearsWithoutFinalists);
    const std::vector<std::int64_t> coach_years = read_years(connection, kYearsWithoutCoachAwards);
    const std::vector<std::int64_t> position_years = read_years(connection, kYearsWithoutPositionAwards);
    if (award_years.empty() && finalist_years.empty() && coach_years.empty() && position_years.empty()) return;

    db::Transaction tx(connection);
    for (const std::int64_t year : award_years) select_awards(connection, year);
    for (const std::int64_t year : finalist_years)
        select_award_finalists(connection, year, load_award_candidates(connection, year));
    for (const std::int64_t year : coach_years) select_coach_awards(connection, year);
    // select_awards would delete the awards the year already has and choose them anew; this adds
    // the missing kinds beside them.
    for (const std::int64_t year : position_years)
        insert_awards(connection, year, select_glove_and_slugger_awards(load_award_candidates(connection, year)));
    tx.commit();
}

void backfill_rushmore(db::Connection& connection) {
    const bool has_rows = connection.query_value<bool>(kHasRushmoreRows);
    const std::vector<std::int64_t> years = read_years(connection, kSeasonYears);
    // A single carving event counts as history even when no face is left.
    if (has_rows || years.size() < 2) return;

    db::Transaction tx(connection);
    const RushmoreCareers careers = load_rushmore_careers(connection);
    // The years ascend, and each carving starts from the faces the previous one left, so their
    // order matters. The careers are read once because carving writes none of the tables they come
    // from.
    for (const std::int64_t year : years)
        apply_rushmore_selection(connection, year, select_rushmore_faces(careers.seasons, year, careers.players));
    tx.commit();
}

}  // namespace bt
