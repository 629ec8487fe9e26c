/*
 * Pins expected hitter conditions for hand-written appearance histories, then checks random loads
 * against a stream the test derives itself. The condition cases need no generator, since each load
 * is given, so a failure there points at the condition formula and not at the draws.
 */
#include "engine/sim/fatigue.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt::sim {
namespace {

// Takes position before load, while the braces follow the field order of Appearance: day, load,
// position, started.
Appearance start(std::int32_t day, Position position, std::uint8_t load) { return {day, load, position, true}; }

// Both ends count: days 5 to 10 give six starts.
std::vector<Appearance> starts_on(std::int32_t first, std::int32_t last, Position position, std::uint8_t load) {
    std::vector<Appearance> out;
    for (std::int32_t d = first; d <= last; ++d) out.push_back(start(d, position, load));
    return out;
}

struct ConditionCase {
    const char* name;
    std::vector<Appearance> appearances;
    std::int32_t day;
    std::uint8_t condition;
};

TEST(Fatigue, ConditionFollowsTheLoadsOfTheLastWeek) {
    // Most cases ask about day 11, so a start on day 10 is yesterday's and one on day 4 is seven
    // days old. A DH's start at load 100 costs 6 the same day; at 150 that is 9, and a third of it
    // for a substitute is 3, giving 97.
    const std::vector<ConditionCase> cases{
        {"no appearances", {}, 11, 100},
        {"a catcher's start yesterday", {start(10, Position::C, 100)}, 11, 82},
        {"a catcher's start today", {start(11, Position::C, 150)}, 11, 55},
        {"a DH's substitute appearance counts a third", {{11, 150, Position::DH, false}}, 11, 97},
        {"a substitute DH yesterday", {{10, 150, Position::DH, false}}, 11, 100},
        {"no position weighs as a DH", {{11, 100, std::nullopt, true}}, 11, 94},
        {"a pitcher's weight is a fielder's", {start(11, Position::RP, 100)}, 11, 88},
        {"playing the last two days", starts_on(9, 10, Position::SS, 50), 11, 95},
        {"a shortstop's six days in a row", starts_on(5, 10, Position::SS, 100), 11, 75},
        {"a catcher's six days in a row", starts_on(5, 10, Position::C, 100), 11, 51},
        {"seven days ago no longer counts", {start(4, Position::C, 150)}, 11, 100},
        {"a later appearance is ignored", {start(12, Position::C, 150)}, 11, 100},
        {"condition stops at 0", starts_on(9, 11, Position::C, 150), 11, 0},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hitter_condition(c.appearances, c.day), c.condition);
    }
}

TEST(Fatigue, AppearanceLoadsAreSeededAndInRange) {
    for (std::int64_t player = 1; player <= 200; ++player) {
        const Appearance a = draw_appearance_load(7, Position::CF, false, 99, 1234, player);
        EXPECT_GE(a.load, 50);
        EXPECT_LE(a.load, 150);
        EXPECT_EQ(a, draw_appearance_load(7, Position::CF, false, 99, 1234, player));

        // Repeats the draw by hand: the load is 50 plus the stream's first range draw. Day,
        // position and the started flag take no part in deriving the stream.
        Rng rng = derive_stream(99, tags::kFatigue, std::int64_t{1234}, player);
        EXPECT_EQ(a.load, 50 + rng_gen_range(rng, 0U, 100U));
    }
    // A negative day and an absent position must come back unchanged.
    const Appearance a = draw_appearance_load(-3, std::nullopt, true, 1, -5, 8);
    EXPECT_EQ(a.day, -3);
    EXPECT_EQ(a.position, std::nullopt);
    EXPECT_TRUE(a.started);
}

}  // namespace
}  // namespace bt::sim
