/*
 * Yearly books move between the budgets table, the BudgetYear struct and JSON. The readers go by
 * column number, so each SELECT and the code that reads it have to change together. Full books
 * come through kBooks and read_books, while the all-programs query fetches just what the net needs
 * and shares the reader for incomes and fixed costs. Setting an allocation checks first and then
 * writes both the books and the program's reserves.
 */
#include "app/budget/budget_books.hpp"

#include <optional>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "app/error/error.hpp"
#include "engine/finance/allocation.hpp"

namespace bt {

namespace {

// The books of program ?1, in the columns read_books reads.
constexpr std::string_view kBooks =
    "SELECT year, conference, tickets, postseason, boosters, donors, camps, university, salaries, scholarships, "
    "upkeep, travel, development, recruiting, projects, operations, home_games, demand, fans, ticket_price FROM "
    "budgets WHERE program_id = ?1";

// Columns 1 to 11 of a books row: the incomes and the fixed costs, from the conference's share to travel.
void read_incomes_and_fixed_costs(const db::Statement& row, BudgetYear& b) {
    // Both queries that use this reader place these amounts in columns 1 to 11, though column 0 is
    // the year in one and the program in the other. Reordering a query would put amounts in the
    // wrong fields without an error.
    b.conference = row.get<std::int64_t>(1);
    b.tickets = row.get<std::int64_t>(2);
    b.postseason = row.get<std::int64_t>(3);
    b.boosters = row.get<std::int64_t>(4);
    b.donors = row.get<std::int64_t>(5);
    b.camps = row.get<std::int64_t>(6);
    b.university = row.get<std::int64_t>(7);
    b.salaries = row.get<std::int64_t>(8);
    b.scholarships = row.get<std::int64_t>(9);
    b.upkeep = row.get<std::int64_t>(10);
    b.travel = row.get<std::int64_t>(11);
}

BudgetYear read_books(const db::Statement& row) {
    BudgetYear b;
    b.year = row.get<std::int64_t>(0);
    read_incomes_and_fixed_costs(row, b);
    b.development = row.get<std::int64_t>(12);
    b.recruiting = row.get<std::int64_t>(13);
    b.projects = row.get<std::int64_t>(14);
    // Operations is column 15 here but column 12 in the query for the nets, which is why the
    // shared reader leaves it out.
    b.operations = row.get<std::int64_t>(15);
    b.home_games = row.get<std::int64_t>(16);
    b.demand = row.get<std::int64_t>(17);
    b.fans = row.get<std::int64_t>(18);
    b.ticket_price = row.get<std::int64_t>(19);
    return b;
}

}  // namespace

std::vector<BudgetYear> load_budget_ledger(db::Connection& connection, std::int64_t program_id) {
    std::vector<BudgetYear> books;
    // The order is added to the shared query text, and build_budget_view hands the list on in that
    // order.
    db::Statement rows = connection.cached(fmt::format("{} ORDER BY year", kBooks));
    rows.bind(program_id);
    while (rows.step()) books.push_back(read_books(rows));
    return books;
}

std::optional<BudgetYear> load_budget_year(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    db::Statement row = connection.cached(fmt::format("{} AND year = ?2", kBooks));
    row.bind(program_id, year);
    if (!row.step()) return std::nullopt;
    return read_books(row);
}

std::map<std::int64_t, std::int64_t> load_nets_before_allocations(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, std::int64_t> nets;
    db::Statement row = connection.cached(
        "SELECT program_id, conference, tickets, postseason, boosters, donors, camps, university, salaries, "
        "scholarships, upkeep, travel, operations FROM budgets WHERE year = ?1");
    row.bind(year);
    while (row.step()) {
        // The allocations, projects and gate figures are not filled in, so this value serves for
        // the net before allocations and shouldn't be used as full books.
        BudgetYear b;
        b.year = year;
        read_incomes_and_fixed_costs(row, b);
        b.operations = row.get<std::int64_t>(12);
        // A program without books for the year gets no entry, which run_ai_staff_moves takes as
        // the sign to leave it out.
        nets[row.get<std::int64_t>(0)] = budget_net_before_allocations(b);
    }
    return nets;
}

void set_budget_allocation(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                           std::int64_t development, std::int64_t recruiting) {
    const Allocation wanted{development, recruiting};
    // This stays empty both for negative amounts and for missing books; check_allocation is still
    // called, so every refusal comes from one place.
    std::optional<Allocation> current;
    // Negative amounts are refused before the books are read.
    if (development >= 0 && recruiting >= 0) {
        if (const auto row = connection.query_optional(
                "SELECT development, recruiting FROM budgets WHERE program_id = ?1 AND year = ?2", program_id, year)) {
            current = Allocation{row->get<std::int64_t>(0), row->get<std::int64_t>(1)};
        }
    }
    std::int64_t reserves = 0;
    // The reserves are read once the books are known to exist; otherwise the check gets 0.
    if (current) {
        reserves = connection.query_value<std::int64_t>("SELECT reserves FROM programs WHERE id = ?1", program_id);
    }
    const auto check = check_allocation(wanted, current, reserves);
    // The refusal is raised ahead of both updates, so neither table has been touched.
    if (const auto* refusal = std::get_if<BudgetRefusal>(&check)) raise(AppError::fixed(std::string(refusal->text)));
    // The reserves move by the change in the total. From 100 and 50 to 120 and 60 the total rises
    // by 30, so reserves of 200 become 170; going down to a total of 100 instead would make them
    // 250.
    const AllocationChange change = std::get<AllocationChange>(check);
    // This update and the next belong together: if just the first were kept, the allocations would
    // change without the reserves being charged.
    connection.execute("UPDATE budgets SET development = ?1, recruiting = ?2 WHERE program_id = ?3 AND year = ?4",
                       development, recruiting, program_id, year);
    connection.execute("UPDATE programs SET reserves = ?1 WHERE id = ?2", change.reserves_after, program_id);
}

// The same writer serves the current, previous and history entries of the Budget view, so a key
// added here appears in all three.
json::OrderedJson write_budget_year(const BudgetYear& b) {
    json::OrderedJson out = json::OrderedJson::object();
    out["year"] = b.year;
    out["conference"] = b.conference;
    out["tickets"] = b.tickets;
    out["postseason"] = b.postseason;
    out["boosters"] = b.boosters;
    out["donors"] = b.donors;
    out["camps"] = b.camps;
    out["university"] = b.university;
    out["salaries"] = b.salaries;
    out["scholarships"] = b.scholarships;
    out["upkeep"] = b.upkeep;
    out["travel"] = b.travel;
    out["operations"] = b.operations;
    out["development"] = b.development;
    out["recruiting"] = b.recruiting;
    out["projects"] = b.projects;
    out["home_games"] = b.home_games;
    out["demand"] = b.demand;
    out["fans"] = b.fans;
    out["ticket_price"] = b.ticket_price;
    return out;
}

}  // namespace bt
