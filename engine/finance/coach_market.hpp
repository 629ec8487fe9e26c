#pragma once
// The coach market: the coaches without a program who have not retired, best first.

#include <cstdint>

namespace bt {

struct MarketCoach {
    std::int64_t id = 0;
    bool head = false;  // his role is still "head" (a former head coach)
    std::int32_t recruiting = 0;
    std::int32_t scouting = 0;
    std::int32_t development = 0;
};

// Market order: the larger sum of the three ratings first (summed in 64 bits), then former head
// coaches before assistants, then the lower id.
bool market_before(const MarketCoach& a, const MarketCoach& b);

}  // namespace bt
