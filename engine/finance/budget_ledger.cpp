/*
 * Adds up yearly books and rebuilds past reserves from today's figure. Sums are formed in WideInt
 * and narrowed to 64 bits only when handed out, so a capped result never feeds a later step.
 */
#include "engine/finance/budget_ledger.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/saturating.hpp"

namespace bt {
namespace {

WideInt income_of(const BudgetYear& b) {
    return WideInt{b.conference} + b.tickets + b.postseason + b.boosters + b.donors + b.camps + b.university;
}

WideInt fixed_costs_of(const BudgetYear& b) {
    return WideInt{b.salaries} + b.scholarships + b.upkeep + b.travel + b.operations;
}

// Builds on the fixed costs, so a new fixed cost line reaches both the spending and the net before
// allocations.
WideInt spending_of(const BudgetYear& b) { return fixed_costs_of(b) + b.development + b.recruiting + b.projects; }

}  // namespace

std::int64_t budget_income(const BudgetYear& books) { return saturate_i64(income_of(books)); }

std::int64_t budget_spending(const BudgetYear& books) { return saturate_i64(spending_of(books)); }

std::int64_t budget_net_before_allocations(const BudgetYear& books) {
    return saturate_i64(income_of(books) - fixed_costs_of(books));
}

BudgetHistory budget_history(std::span<const BudgetYear> books, std::int64_t reserves) {
    BudgetHistory out;
    out.history.resize(books.size());
    // A year moves the figure by less than 2^68, so no number of books takes it out of 128 bits.
    WideInt running = reserves;
    // Runs from the newest year back, undoing each year after recording it. With reserves of 100
    // and a latest year of 40 in and 60 out, the year before ends at 100 - 40 + 60 = 120.
    for (std::size_t i = books.size(); i-- > 0;) {
        out.history[i] = {books[i], saturate_i64(running)};
        running = running - income_of(books[i]) + spending_of(books[i]);
    }
    if (!books.empty()) {
        out.current = books.back();
        // Index 0 only keeps the reference valid for a single row; the size test below stops it
        // from counting as previous.
        const BudgetYear& before = books[books.size() > 1 ? books.size() - 2 : 0];
        // A gap in the years leaves previous empty.
        if (books.size() > 1 && WideInt{before.year} == WideInt{books.back().year} - 1) out.previous = before;
    }
    return out;
}

std::optional<GateFigures> gate_of(const BudgetYear& books) {
    if (books.home_games <= 0) return std::nullopt;
    const auto home_games =
        static_cast<std::uint32_t>(std::min<std::int64_t>(books.home_games, std::numeric_limits<std::uint32_t>::max()));
    return GateFigures{static_cast<double>(books.demand), static_cast<double>(books.fans),
                       static_cast<double>(books.ticket_price) / 100, home_games};
}

}  // namespace bt
