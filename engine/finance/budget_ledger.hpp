#pragma once
// A program's books: one row a year of income and spending, and the reserves worked back through them.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/finance/gate.hpp"

namespace bt {

// One year's books, whole dollars except the ticket price, which is in cents.
struct BudgetYear {
    std::int64_t year = 0;  // the year whose season the books close
    // income
    std::int64_t conference = 0;
    std::int64_t tickets = 0;
    std::int64_t postseason = 0;
    std::int64_t boosters = 0;
    std::int64_t donors = 0;
    std::int64_t camps = 0;
    std::int64_t university = 0;
    // spending
    std::int64_t salaries = 0;
    std::int64_t scholarships = 0;
    std::int64_t upkeep = 0;
    std::int64_t travel = 0;
    std::int64_t operations = 0;
    std::int64_t development = 0;
    std::int64_t recruiting = 0;
    std::int64_t projects = 0;
    // the gate
    std::int64_t home_games = 0;
    std::int64_t demand = 0;        // fans per home game who wanted a seat, rounded
    std::int64_t fans = 0;          // fans per home game who got one
    std::int64_t ticket_price = 0;  // cents

    friend bool operator==(const BudgetYear&, const BudgetYear&) = default;
};

// Conference, tickets, postseason, boosters, donors, camps and university, held to the 64-bit range.
std::int64_t budget_income(const BudgetYear& books);

// Salaries, scholarships, upkeep, travel, operations, development, recruiting and projects, held to
// the 64-bit range.
std::int64_t budget_spending(const BudgetYear& books);

// The income (the university's line included) less the fixed costs (salaries, scholarships, upkeep,
// travel, operations), held to the 64-bit range: what the year left before any allocation or project.
std::int64_t budget_net_before_allocations(const BudgetYear& books);

// A year's books with the reserves left when they were done.
struct LedgerYear {
    BudgetYear books;
    std::int64_t reserves = 0;

    friend bool operator==(const LedgerYear&, const LedgerYear&) = default;
};

// The books as the Budget screen reads them.
struct BudgetHistory {
    std::vector<LedgerYear> history;     // every year, oldest first
    std::optional<BudgetYear> current;   // the latest books
    std::optional<BudgetYear> previous;  // the books of the year just before the latest, if there are any
};

// `books` in year order, oldest first. The latest year's reserves are `reserves`; each year before has
// what was left before the next year's income came in and its spending went out. The running figure is
// exact; each year's figure is held to the 64-bit range.
BudgetHistory budget_history(std::span<const BudgetYear> books, std::int64_t reserves);

// The gate of a year's books: its demand, fans, ticket price in dollars and home games; none without
// home games.
std::optional<GateFigures> gate_of(const BudgetYear& books);

}  // namespace bt
