/*
 * Checks a slot that holds one value of whatever type the caller names: emplace builds it from
 * arguments, find looks without creating, get creates a default on first use and reset empties it.
 */
#include "app/command/area_slot.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace bt {
namespace {

struct Pitch {
    std::unique_ptr<int> cards;  // an area's state need not be copyable
};

TEST(AreaSlot, HoldsOneAreasStateByItsOwnType) {
    AreaSlot slot;
    EXPECT_TRUE(slot.empty());
    EXPECT_EQ(slot.find<Pitch>(), nullptr);

    slot.emplace<Pitch>(std::make_unique<int>(3));
    ASSERT_NE(slot.find<Pitch>(), nullptr);
    EXPECT_EQ(*slot.find<Pitch>()->cards, 3);
    EXPECT_EQ(slot.find<std::string>(), nullptr);  // another type reads as empty

    slot.reset();
    EXPECT_TRUE(slot.empty());
}

TEST(AreaSlot, GetMakesTheDefaultOnceAndKeepsWhatIsAdded) {
    AreaSlot slot;
    slot.get<std::vector<int>>().push_back(1);
    slot.get<std::vector<int>>().push_back(2);
    EXPECT_EQ(slot.get<std::vector<int>>(), (std::vector<int>{1, 2}));

    // The move carries the vector along, so get finds its two elements instead of making a new
    // default.
    AreaSlot moved = std::move(slot);
    EXPECT_EQ(moved.get<std::vector<int>>().size(), 2u);
}

}  // namespace
}  // namespace bt
