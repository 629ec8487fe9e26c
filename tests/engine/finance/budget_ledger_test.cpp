/*
 * Checks the sums over a year's books, the history of reserves and the gate figures taken from the
 * books. Only today's reserves are given, so the history is worked back from the latest year by
 * undoing each year's net result. Amounts near the 64-bit limits show that results are held to the
 * range and do not wrap.
 */
#include "engine/finance/budget_ledger.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bt {
namespace {

// The tests use this as an amount that cannot grow further, so adding two of them must saturate.
constexpr auto kMaxAmount = std::numeric_limits<std::int64_t>::max();

// Books of a year with one income line and one spending line.
BudgetYear books(std::int64_t year, std::int64_t income, std::int64_t spending) {
    BudgetYear b;
    b.year = year;
    b.conference = income;
    b.salaries = spending;
    return b;
}

std::vector<std::int64_t> reserves_of(const BudgetHistory& h) {
    std::vector<std::int64_t> out;
    for (const LedgerYear& y : h.history) out.push_back(y.reserves);
    return out;
}

TEST(BudgetLedger, IncomeAndSpendingLines) {
    // The income lines are powers of two, and the spending lines double from 100, so each missing
    // or doubled line would give a different sum. The values are set by position and follow the
    // order of the struct's fields. The last four are gate figures, not money lines, and count in
    // neither sum.
    const BudgetYear b{2030, 1,   2,     4,     8,     16,     32, 64,    100,   200,
                       400,  800, 1'600, 3'200, 6'400, 12'800, 30, 5'000, 4'000, 1'250};
    EXPECT_EQ(budget_income(b), 127);
    EXPECT_EQ(budget_spending(b), 25'500);
    EXPECT_EQ(budget_net_before_allocations(b), 127 - 3'100) << "the allocations and projects stay out";
    BudgetYear huge{};
    huge.conference = kMaxAmount;
    huge.tickets = kMaxAmount;
    huge.travel = kMaxAmount;
    huge.projects = kMaxAmount;
    EXPECT_EQ(budget_income(huge), kMaxAmount);
    EXPECT_EQ(budget_spending(huge), kMaxAmount);
    huge.tickets = 0;
    huge.conference = 0;
    // Only travel counts here, because projects stay out of this figure. With salaries added
    // below, the result would be twice as low and is held at the minimum.
    EXPECT_EQ(budget_net_before_allocations(huge), -kMaxAmount);
    huge.salaries = kMaxAmount;
    EXPECT_EQ(budget_net_before_allocations(huge), std::numeric_limits<std::int64_t>::min());
}

TEST(BudgetLedger, ReservesWorkedBackFromTheLatestYear) {
    const std::vector<BudgetYear> ledger{books(2029, 1'000'000, 1'200'000), books(2030, 3'000'000, 2'500'000)};
    const BudgetHistory h = budget_history(ledger, 5'000'000);
    // 2030 ended with 5,000,000 after a surplus of 500,000, so 2029 must have ended with
    // 4,500,000.
    EXPECT_EQ(reserves_of(h), (std::vector<std::int64_t>{4'500'000, 5'000'000}));
    EXPECT_EQ(h.history.back().books, ledger.back());
    EXPECT_EQ(h.current, ledger[1]);
    EXPECT_EQ(h.previous, ledger[0]);

    const std::vector<BudgetYear> gap{books(2029, 0, 0), books(2031, 0, 0)};
    const BudgetHistory gapped = budget_history(gap, 0);
    EXPECT_EQ(gapped.current->year, 2031);
    // The previous year must be the one directly before the current. An older entry across a gap
    // does not stand in for it.
    EXPECT_EQ(gapped.previous, std::nullopt);

    const BudgetHistory none = budget_history({}, 7);
    EXPECT_TRUE(none.history.empty());
    EXPECT_EQ(none.current, std::nullopt);
    EXPECT_EQ(none.previous, std::nullopt);
}

TEST(BudgetLedger, WorkedBackReservesSaturateButTheRunningFigureStaysExact) {
    BudgetYear rich = books(2028, kMaxAmount, 0);
    rich.tickets = kMaxAmount;  // this year brought in twice the range
    const std::vector<BudgetYear> ledger{rich, books(2029, 0, kMaxAmount), books(2030, 0, kMaxAmount)};
    // 2030 leaves 0; before it there was kMaxAmount; before 2029 twice kMaxAmount, shown as kMaxAmount; before 2028
    // nothing.
    EXPECT_EQ(reserves_of(budget_history(ledger, 0)), (std::vector<std::int64_t>{kMaxAmount, kMaxAmount, 0}));
    const std::vector<BudgetYear> older{books(2027, 0, 0), rich, books(2029, 0, kMaxAmount),
                                        books(2030, 0, kMaxAmount)};
    // Undoing 2028 takes twice kMaxAmount from a running figure of twice kMaxAmount, which leaves
    // 0. If the clipped value shown for 2028 were carried on, the result would be -kMaxAmount.
    EXPECT_EQ(reserves_of(budget_history(older, 0)).front(), 0);
}

TEST(BudgetLedger, GateOfTheBooks) {
    BudgetYear b = books(2030, 0, 0);
    EXPECT_EQ(gate_of(b), std::nullopt);
    b.home_games = 28;
    b.demand = 5'210;
    b.fans = 4'000;
    // The books hold the price in cents, and the gate figures hold it in dollars: 1,175 becomes
    // 11.75.
    b.ticket_price = 1'175;
    EXPECT_EQ(gate_of(b), (GateFigures{5'210, 4'000, 11.75, 28}));
    b.home_games = -3;
    EXPECT_EQ(gate_of(b), std::nullopt);
}

}  // namespace
}  // namespace bt
