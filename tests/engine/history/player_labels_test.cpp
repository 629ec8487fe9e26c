/*
 * Checks the rules that turn a player's years, stored status and game counts into labels, a last
 * season and a playing position. Each test walks a table of inputs and expected results and calls
 * one function per row. The rows share no state, and the text streamed into a check tells which
 * row failed.
 */
#include "engine/history/player_labels.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace bt::history {
namespace {

// The label follows year minus hs_class: 2027 - 2026 = 1 is FR and 4 is SR, while 0, 5 and a
// negative difference give dashes. The last two rows take the range's extremes, where a plain
// 64-bit subtraction would overflow.
TEST(ClassLabel, FirstToFourthSeasonElseDashes) {
    const struct {
        std::int64_t year;
        std::int64_t hs_class;
        const char* label;
    } cases[] = {
        {2026, 2026, "--"},
        {2027, 2026, "FR"},
        {2028, 2026, "SO"},
        {2029, 2026, "JR"},
        {2030, 2026, "SR"},
        {2031, 2026, "--"},
        {2020, 2026, "--"},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), "--"},
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(), "--"},
    };
    for (const auto& c : cases) EXPECT_EQ(class_label(c.year, c.hs_class), c.label) << c.year << " " << c.hs_class;
}

// The status alone does not decide the label. In 2030 a rostered player of class 2030 is still
// incoming, and a departed one of class 2025 has graduated if his last season is 2025 + 4 = 2029,
// but left if it is 2028 or unknown. A status without a rule of its own, here retired, gets a
// recruit's labels.
TEST(ProfileLabels, ByStoredStatus) {
    constexpr std::int64_t kYear = 2030;
    const struct {
        const char* status;
        std::int64_t hs_class;
        std::optional<std::int64_t> last_season;
        ProfileLabels labels;
    } cases[] = {
        {"rostered", 2030, std::nullopt, {"incoming", "IN", false, false}},
        {"rostered", 2029, 2030, {"rostered", "FR", false, true}},
        {"rostered", 2025, 2030, {"rostered", "--", false, true}},
        {"departed", 2025, 2029, {"graduated", "--", false, false}},
        {"departed", 2025, 2028, {"left", "--", false, false}},
        {"departed", 2025, std::nullopt, {"left", "--", false, false}},
        {"unsigned", 2030, std::nullopt, {"unsigned", "--", true, false}},
        {"recruit", 2030, std::nullopt, {"recruit", "--", true, false}},
        {"retired", 2020, 2024, {"recruit", "--", true, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profile_labels(c.status, c.hs_class, kYear, c.last_season), c.labels) << c.status << c.hs_class;
    }
}

// Class of 2025: his senior season is 2029. The save began in 2027; 2030's season is under way.
TEST(LastCollegeSeason, FromHisDevelopmentHisSeasonsAndTheSavesYears) {
    // The rows agree with taking the latest of the listed season, the season after the developed
    // one and the save's first season, then capping it at the last closed season and at class + 4.
    // With 2028 developed, the answer is 2029 once that season has closed, and 2028 before.
    constexpr std::int64_t kClass = 2025;
    const struct {
        const char* name;
        std::optional<std::int64_t> listed;
        std::optional<std::int64_t> developed;
        std::int64_t first_season;
        std::int64_t last_closed;
        std::int64_t season;
    } cases[] = {
        {"played his senior season", 2029, 2028, 2027, 2029, 2029},
        {"no game in his senior season", 2028, 2028, 2027, 2029, 2029},
        {"gone after his junior season", 2028, 2027, 2027, 2029, 2028},
        {"a senior of the save's first season", std::nullopt, std::nullopt, 2029, 2029, 2029},
        {"gone in the save's first season", std::nullopt, std::nullopt, 2027, 2029, 2027},
        {"developed for a season not yet closed", 2028, 2028, 2027, 2028, 2028},
        {"never past his senior season", std::nullopt, 2031, 2027, 2035, 2029},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(last_college_season(kClass, c.listed, c.developed, c.first_season, c.last_closed), c.season)
            << c.name;
    }
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    // One season more than the highest year, or four more than the highest class, does not fit in
    // 64 bits, so the answer has to stop at the top.
    EXPECT_EQ(last_college_season(highest, highest, highest, highest, highest), highest);
    EXPECT_EQ(last_college_season(lowest, std::nullopt, std::nullopt, lowest, lowest), lowest);
}

// Nine games are too few for a hitter and twelve are enough: 7 of 12 at 2B is over half, 4 of 11
// is not. A pitcher needs six appearances, and starts in half of them make him SP.
TEST(PlayingPosition, HittersByTheirGamesPitchersByTheirStarts) {
    // Games at C, 1B, 2B, SS, 3B, LF, CF, RF, DH.
    const struct {
        const char* name;
        Position listed;
        PositionGames games;
        // Empty when the games are too few or too spread out, and also when they lead back to the
        // listed position.
        std::optional<Position> playing;
    } cases[] = {
        {"7 at 2B, 5 at SS", Position::SS, {{0, 0, 7, 5, 0, 0, 0, 0, 0}}, Position::SecondBase},
        {"6 at SS, 6 at 3B: SS by order", Position::SS, {{0, 0, 0, 6, 6, 0, 0, 0, 0}}, std::nullopt},
        {"9 games", Position::SS, {{0, 0, 9, 0, 0, 0, 0, 0, 0}}, std::nullopt},
        {"4 at 2B, 4 at 3B, 3 at SS: under half", Position::SS, {{0, 0, 4, 3, 4, 0, 0, 0, 0}}, std::nullopt},
        {"a catcher at first", Position::C, {{2, 10, 0, 0, 0, 0, 0, 0, 0}}, Position::FirstBase},
        {"DH games count", Position::LF, {{0, 0, 0, 0, 0, 4, 0, 0, 8}}, Position::DH},
        {"RP, 6 with 3 starts", Position::RP, {.appearances = 6, .starts = 3}, Position::SP},
        {"RP, 6 with 2 starts", Position::RP, {.appearances = 6, .starts = 2}, std::nullopt},
        {"SP, 5 in relief", Position::SP, {.appearances = 5, .starts = 0}, std::nullopt},
        {"SP, 8 in relief", Position::SP, {.appearances = 8, .starts = 1}, Position::RP},
        {"a pitcher's batting games do not count", Position::SP, {{0, 0, 0, 0, 0, 0, 0, 0, 20}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(playing_position(c.listed, c.games), c.playing) << c.name;
}

}  // namespace
}  // namespace bt::history
