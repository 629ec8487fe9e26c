#include "engine/sim/calibration.hpp"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "engine/sim/model.hpp"

namespace bt::sim {
namespace {

TEST(Calibration, EveryValueIsStartsPerWeek) {
    const CalibrationTable& table = fatigue_calibration();
    for (std::size_t row = 0; row < kLineupSize; ++row) {
        SCOPED_TRACE(to_text(kFillOrder[row]));
        EXPECT_EQ(table[row][0], 4.0);  // rest line 0: he plays every game
        for (const double value : table[row]) {
            EXPECT_GE(value, 0.0);
            EXPECT_LE(value, 4.0);
        }
    }
}

TEST(Calibration, TheDesignatedHitterOnlySitsForHisStreak) {
    // A DH's load never outlasts a day's allowance; only the streak of the weekend series (5 on its third
    // day) lowers him, so he starts all four games up to rest line 95 and three above it.
    const auto& dh = fatigue_calibration()[8];
    for (std::size_t line = 0; line < kRestLines; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(dh[line], line <= 95 ? 4.0 : 3.0);
    }
}

TEST(Calibration, TheCatcherRestsMoreThanAnInfielder) {
    const CalibrationTable& table = fatigue_calibration();
    EXPECT_LT(table[0][90], table[1][90]);  // C against SS
}

TEST(Calibration, IsBuiltOnceAndSharedAcrossThreads) {
    std::vector<std::future<const CalibrationTable*>> users;
    for (int i = 0; i < 4; ++i) {
        users.push_back(std::async(std::launch::async, [] { return &fatigue_calibration(); }));
    }
    for (auto& user : users) EXPECT_EQ(user.get(), &fatigue_calibration());
    EXPECT_EQ(build_fatigue_calibration(), fatigue_calibration());
}

}  // namespace
}  // namespace bt::sim
