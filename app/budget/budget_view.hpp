#pragma once
// The Budget screen's one record: the program's money, books, facilities, boosters and staff.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/budget/coach_hiring.hpp"
#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "engine/finance/allocation.hpp"
#include "engine/finance/booster_view.hpp"
#include "engine/finance/budget_ledger.hpp"
#include "engine/finance/facility_view.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct BudgetView {
    std::int64_t reserves = 0;
    BudgetHistory books;
    std::optional<std::int64_t> grant;  // the university's grant set by the latest season close
    AllocationEffects effects;          // what the current books' allocations buy
    std::array<FacilityView, 5> facilities;
    std::vector<BoosterView> boosters;
    std::vector<BoosterView> departed;  // who left at the latest season close
    BudgetStaff staff;
};

// The view of the game row's program; "choose a program first" without one.
BudgetView build_budget_view(db::Connection& connection, const GameRow& game);

json::OrderedJson write_budget_view(const BudgetView& view);

}  // namespace bt
