#include "app/saves/save_seed.hpp"

#include <chrono>

#include "engine/rng/rng.hpp"

namespace bt {

std::int64_t save_seed(std::uint64_t lo, std::uint64_t hi) { return static_cast<std::int64_t>(hash_keys(lo, hi)); }

std::int64_t clock_save_seed() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
    // Nanoseconds since 1970 fit 64 bits until 2262, so the high half is zero until then.
    return save_seed(nanos > 0 ? static_cast<std::uint64_t>(nanos) : 0, 0);
}

}  // namespace bt
