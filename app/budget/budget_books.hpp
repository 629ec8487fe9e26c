#pragma once
// A program's yearly books as the save holds them, and setting a year's two allocations.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/budget_ledger.hpp"
#include "engine/json/read.hpp"

namespace bt {

// Every year's books of the program, oldest first.
std::vector<BudgetYear> load_budget_ledger(db::Connection& connection, std::int64_t program_id);

// One year's books of the program, if it has them.
std::optional<BudgetYear> load_budget_year(db::Connection& connection, std::int64_t program_id, std::int64_t year);

// Each program's net before allocations (budget_net_before_allocations) in the year's books, by program
// id; read in one pass through the books' year-led index.
std::map<std::int64_t, std::int64_t> load_nets_before_allocations(db::Connection& connection, std::int64_t year);

// Sets the year's development and recruiting allocations and charges the reserves the raise (a lower
// total gives the difference back). Refuses, writing nothing, with "amounts can't be negative", "the
// books aren't open" or "not enough in reserves". Opens no transaction: the caller holds one around
// the two writes.
void set_budget_allocation(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                           std::int64_t development, std::int64_t recruiting);

// A year's books with the keys year, the income lines, the spending lines, home_games, demand, fans
// and ticket_price, in that order.
json::OrderedJson write_budget_year(const BudgetYear& books);

}  // namespace bt
