/*
 * Orders coaches by comparing tuples: negating the sum puts larger sums first, and inverting the
 * flag puts heads first.
 */
#include "engine/finance/coach_market.hpp"

#include <tuple>

namespace bt {
namespace {

std::int64_t rating_sum(const MarketCoach& c) { return std::int64_t{c.recruiting} + c.scouting + c.development; }

}  // namespace

bool market_before(const MarketCoach& a, const MarketCoach& b) {
    return std::tuple(-rating_sum(a), !a.head, a.id) < std::tuple(-rating_sum(b), !b.head, b.id);
}

}  // namespace bt
