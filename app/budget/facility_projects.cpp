/*
 * Reads facility projects by their state and starts new ones. Starting one first gathers the
 * facility's level, the kinds being built and the reserves, and lets the engine's check either
 * refuse or set the terms. Only then are the project, the payment, the year's books and the
 * boosters' wishes written. The project stays open until its done flag is set, and the facility
 * itself is not changed here.
 */
#include "app/budget/facility_projects.hpp"

#include <string>
#include <variant>

#include "app/budget/facility_levels.hpp"
#include "app/error/error.hpp"
#include "engine/finance/booster_wish.hpp"

namespace bt {

// A booster whose project wish is met gains this much enthusiasm, up to 100.
inline constexpr std::int64_t kWishMetEnthusiasm = 15;

std::vector<FacilityKind> load_open_project_kinds(db::Connection& connection, std::int64_t program_id) {
    std::vector<FacilityKind> kinds;
    for (const auto& row :
         connection.query("SELECT kind FROM projects WHERE program_id = ?1 AND done = 0", program_id)) {
        if (const auto kind = from_text<FacilityKind>(row.get<std::string>(0))) kinds.push_back(*kind);
    }
    return kinds;
}

std::vector<OpenProject> load_open_projects(db::Connection& connection, std::int64_t program_id) {
    std::vector<OpenProject> projects;
    for (const auto& row : connection.query(
             "SELECT kind, to_level, ready_year, renovation FROM projects WHERE program_id = ?1 AND done = 0",
             program_id)) {
        const auto kind = from_text<FacilityKind>(row.get<std::string>(0));
        if (!kind) continue;
        projects.push_back(OpenProject{*kind, row.get<std::uint8_t>(1), row.get<std::int64_t>(2), row.get<bool>(3)});
    }
    return projects;
}

// Renovations are left out, so these rows record only projects that were started as upgrades.
std::vector<FinishedUpgrade> load_finished_upgrades(db::Connection& connection, std::int64_t program_id) {
    std::vector<FinishedUpgrade> upgrades;
    for (const auto& row : connection.query("SELECT kind, to_level, cost, ready_year FROM projects "
                                            "WHERE program_id = ?1 AND done = 1 AND renovation = 0",
                                            program_id)) {
        const auto kind = from_text<FacilityKind>(row.get<std::string>(0));
        if (!kind) continue;
        upgrades.push_back(
            FinishedUpgrade{*kind, row.get<std::uint8_t>(1), row.get<std::int64_t>(2), row.get<std::int64_t>(3)});
    }
    return upgrades;
}

void start_facility_project(db::Connection& connection, std::int64_t program_id, std::int64_t year, FacilityKind kind,
                            bool renovation) {
    const FacilityLevels levels = load_facility_levels(connection, program_id);
    // The levels stand in kind order, which is what lets the kind's enum index pick the right
    // pair.
    const std::uint8_t level = levels[enum_index(kind)].second;
    const std::vector<FacilityKind> open = load_open_project_kinds(connection, program_id);
    const auto reserves =
        connection.query_value<std::int64_t>("SELECT reserves FROM programs WHERE id = ?1", program_id);
    // The check comes before the first write, so a refusal leaves nothing to undo. It sees the
    // open kinds and the reserves as they are before this project is added and paid for.
    const auto check = check_facility_project(kind, renovation, level, open, reserves, year);
    if (const auto* refusal = std::get_if<BudgetRefusal>(&check)) raise(AppError::fixed(std::string(refusal->text)));
    const ProjectTerms terms = std::get<ProjectTerms>(check);

    connection.execute(
        "INSERT INTO projects (program_id, kind, to_level, cost, started_year, ready_year, renovation) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        program_id, to_text(kind), static_cast<std::int64_t>(terms.to_level), terms.cost, year, terms.ready_year,
        static_cast<std::int64_t>(renovation ? 1 : 0));
    // The same cost is stored on the project, taken from the reserves and added to the books, so
    // the three must change together.
    connection.execute("UPDATE programs SET reserves = reserves - ?1 WHERE id = ?2", terms.cost, program_id);
    connection.execute("UPDATE budgets SET projects = projects + ?1 WHERE program_id = ?2 AND year = ?3", terms.cost,
                       program_id, year);
    // SQL reads the row's old values on the right-hand side, so met_wish receives the wish just
    // met even though wish is replaced in the same statement. Each of these boosters then wishes
    // for the postseason. Enthusiasm of 60 becomes 75, while 92 would reach 107 and stops at 100.
    connection.execute(
        "UPDATE boosters SET enthusiasm = MIN(100, enthusiasm + ?4), wish = ?5, met_wish = wish, met_year = ?3 "
        "WHERE program_id = ?1 AND wish = ?2",
        program_id, booster_wish_key(BoosterWish::project(kind)), year, kWishMetEnthusiasm,
        booster_wish_key(BoosterWish::postseason()));
}

}  // namespace bt
