/*
 * Compares the score of a live rank with the expectation and sorts the difference into three
 * bands.
 */
#include "engine/career/pace.hpp"

#include "engine/career/rank_score.hpp"

namespace bt {
namespace {

constexpr double kPaceMargin = 4.0;

}  // namespace

PaceReading pace_against_expectation(std::uint64_t rank, std::uint64_t programs, std::uint64_t field,
                                     double expectation) {
    const double d = rank_score(rank, programs, field) - expectation;
    // Both bounds are strict, so a difference of exactly 4 or -4 is on track; 70 against 65.5
    // gives 4.5, ahead.
    if (d > kPaceMargin) return {Pace::Ahead, d};
    if (d < -kPaceMargin) return {Pace::Behind, d};
    return {Pace::OnTrack, d};
}

}  // namespace bt
