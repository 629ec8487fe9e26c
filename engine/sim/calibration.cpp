#include "engine/sim/calibration.hpp"

#include <vector>

#include "engine/sim/fatigue.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {
namespace {

constexpr std::uint64_t kTrials = 32;
constexpr int kWeeks = 8;
constexpr int kSettledFrom = 4;                      // weeks 0-3 let the pattern settle; weeks 4-7 are counted
constexpr std::array<int, 4> kGameDays{1, 4, 5, 6};  // a midweek game and a three-game weekend

// Starts per week of a regular at `position` who plays whenever his condition is at least `rest_line`.
double starts_per_week(Position position, int rest_line) {
    int starts = 0;
    std::vector<Appearance> appearances;
    for (std::uint64_t trial = 0; trial < kTrials; ++trial) {
        appearances.clear();
        for (int week = 0; week < kWeeks; ++week) {
            for (const int weekday : kGameDays) {
                const std::int32_t day = 7 * week + weekday;
                std::erase_if(appearances, [day](const Appearance& a) { return day - a.day > 6; });
                if (hitter_condition(appearances, day) < rest_line) continue;
                appearances.push_back(draw_appearance_load(day, position, true, trial, day, 0));
                if (week >= kSettledFrom) ++starts;
            }
        }
    }
    const double counted_weeks = static_cast<double>(kTrials) * (kWeeks - kSettledFrom);
    return starts / counted_weeks;
}

}  // namespace

CalibrationTable build_fatigue_calibration() {
    CalibrationTable table{};
    for (std::size_t row = 0; row < kLineupSize; ++row) {
        for (std::size_t line = 0; line < kRestLines; ++line) {
            table[row][line] = starts_per_week(kFillOrder[row], static_cast<int>(line));
        }
    }
    return table;
}

const CalibrationTable& fatigue_calibration() {
    static const CalibrationTable table = build_fatigue_calibration();
    return table;
}

}  // namespace bt::sim
