/*
 * Converts budget amounts into coaching and recruiting benefits, and checks a changed allocation
 * against the reserves. The benefits depend on the amounts alone, while the check also needs the
 * current allocation, because only the difference between the totals is charged.
 */
#include "engine/finance/allocation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/rounding.hpp"
#include "engine/core/saturating.hpp"

namespace bt {
namespace {

constexpr double kInputFloor = 20;
constexpr double kInputRange = 60;
constexpr double kInputScale = 300'000;
constexpr double kInputCurve = 0.68;
constexpr std::int64_t kDollarsPerPitch = 100'000;
constexpr std::int64_t kMostPitches = 10;
constexpr std::int64_t kDollarsPerScout = 150'000;
constexpr std::int64_t kMostScouts = 6;

std::int32_t steps(std::int64_t dollars, std::int64_t per_step, std::int64_t most) {
    // Only full steps count, so 250,000 at 100,000 a step gives 2, and negative amounts give 0.
    // The cap is applied before the cast, which keeps the result in 32 bits.
    return static_cast<std::int32_t>(std::min(std::max<std::int64_t>(dollars, 0) / per_step, most));
}

}  // namespace

std::int32_t development_input(std::int64_t development) {
    // A negative base with a fractional exponent would make the power NaN, so amounts below zero
    // count as zero.
    const double d = static_cast<double>(std::max<std::int64_t>(development, 0));
    return round_saturating_i32(kInputFloor + kInputRange * (1 - std::exp(-std::pow(d / kInputScale, kInputCurve))));
}

std::int32_t bonus_pitches(std::int64_t recruiting) { return steps(recruiting, kDollarsPerPitch, kMostPitches); }

std::int32_t bonus_scouts(std::int64_t recruiting) { return steps(recruiting, kDollarsPerScout, kMostScouts); }

AllocationEffects allocation_effects(std::int64_t development, std::int64_t recruiting) {
    return {development_input(development), bonus_pitches(recruiting), bonus_scouts(recruiting)};
}

std::variant<AllocationChange, BudgetRefusal> check_allocation(const Allocation& wanted,
                                                               const std::optional<Allocation>& current,
                                                               std::int64_t reserves) {
    if (wanted.development < 0 || wanted.recruiting < 0) return kNegativeAmounts;
    if (!current) return kBooksNotOpen;
    const WideInt increase =
        (WideInt{wanted.development} + wanted.recruiting) - (WideInt{current->development} + current->recruiting);
    // Testing the sign first lets a cut or an unchanged total through even when the reserves are
    // negative.
    if (increase > 0 && increase > reserves) return kNotEnoughInReserves;
    // Going from 250,000 to 300,000 with reserves of 80,000 gives an increase of 50,000 and leaves
    // 30,000.
    return AllocationChange{saturate_i64(increase), saturate_i64(WideInt{reserves} - increase)};
}

}  // namespace bt
