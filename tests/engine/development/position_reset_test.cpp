#include "engine/development/position_reset.hpp"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/development/graduation.hpp"

namespace bt {
namespace {

using P = Position;

TEST(PositionReset, PitcherRoleByStartedShare) {
    const struct {
        Position listed;
        std::int32_t appearances, starts;
        std::optional<Position> role;
    } cases[] = {
        {P::RP, 6, 3, P::SP},          // half started
        {P::SP, 10, 4, P::RP},         //
        {P::RP, 5, 5, std::nullopt},   // too few appearances to judge
        {P::SP, 10, 5, std::nullopt},  // already a starter
        {P::RP, 20, 0, std::nullopt},  // already a reliever
        {P::RP, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), P::SP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suggest_pitcher_role(c.listed, c.appearances, c.starts), c.role)
            << to_text(c.listed) << " " << c.appearances << "/" << c.starts;
    }
}

TEST(PositionReset, HittersByGamesPitchersByStarts) {
    const std::vector<PositionCount> infield{{P::SecondBase, 12}, {P::SS, 8}};
    // A hitter follows his batting lines whatever he pitched.
    EXPECT_EQ(season_position(P::SS, infield, 30, 30), P::SecondBase);
    EXPECT_EQ(season_position(P::SS, {}, 30, 30), std::nullopt);
    // A pitcher follows his pitching lines whatever he batted.
    EXPECT_EQ(season_position(P::RP, infield, 6, 3), P::SP);
    EXPECT_EQ(season_position(P::SP, infield, 0, 0), std::nullopt);
}

TEST(Graduation, FourSeasonsAfterTheRecruitingClass) {
    EXPECT_EQ(last_graduating_class(2027), 2023);
    EXPECT_EQ(last_graduating_class(std::numeric_limits<std::int64_t>::min() + 2),
              std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace bt
