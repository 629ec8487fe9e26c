/*
 * Checks how a stored booster row becomes the view shown to the player. A shared row supplies the
 * normal case, and each check changes only the fields it is about. The season passed in decides
 * whether a met wish is shown and whether the booster counts as new, and without a season both
 * stay off.
 */
#include "engine/finance/booster_view.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace bt {
namespace {

BoosterRow row() {
    BoosterRow r;
    r.id = 4;
    r.name = "Ada Vance";
    r.background = "Farm equipment dealer";
    r.capacity = 120'000;
    r.enthusiasm = 64;
    r.wish = "project:indoor";
    r.last_gift = 86'000;
    r.prior_gift = 80'000;
    r.prior_enthusiasm = 70;
    r.met_wish = "cws";
    r.met_year = 2030;
    r.joined_year = 2028;
    return r;
}

TEST(BoosterView, WishesInWordsAndTheLastSeasonsChanges) {
    Naming naming = default_naming();
    naming.series_trip = "Omaha";
    const BoosterView view = booster_view(row(), naming, 2030);
    EXPECT_EQ(view.wish, "Build: Indoor Practice Facility");
    // 64 now against 70 before gives -6.
    EXPECT_EQ(view.enthusiasm_change, -6);
    EXPECT_EQ(view.met, "Reach Omaha");
    EXPECT_FALSE(view.is_new);
    EXPECT_EQ(view.prior_gift, 80'000);
    EXPECT_EQ(view.name, "Ada Vance");

    BoosterRow odd = row();
    odd.wish = "Wins:40";
    odd.met_wish = "trophy";
    // Joining in the year after the season just played makes a booster new, while 2028 in the row
    // above does not.
    odd.joined_year = 2031;
    const BoosterView shown = booster_view(odd, naming, 2030);
    EXPECT_EQ(shown.wish, "Wins:40");    // no valid key: as stored
    EXPECT_EQ(shown.met, std::nullopt);  // nor for a met wish, even in its year
    EXPECT_TRUE(shown.is_new);

    EXPECT_EQ(booster_view(row(), naming, 2031).met, std::nullopt);  // met in an earlier season

    BoosterRow fresh = row();
    fresh.prior_enthusiasm.reset();
    fresh.enthusiasm = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(booster_view(fresh, naming, 2030).enthusiasm_change, std::nullopt);
    // The true difference between the two extremes does not fit in 32 bits, so the change is held
    // at the largest value and does not wrap to a negative one.
    fresh.prior_enthusiasm = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(booster_view(fresh, naming, 2030).enthusiasm_change, std::numeric_limits<std::int32_t>::max());
}

TEST(BoosterView, BeforeTheFirstSeasonNothingChanged) {
    BoosterRow r = row();
    r.joined_year = 2040;
    // Without a played season there is nothing to compare with, so the stored prior enthusiasm of
    // 70 is ignored. The current wish does not depend on a season and is still put into words.
    const BoosterView view = booster_view(r, default_naming(), std::nullopt);
    EXPECT_EQ(view.enthusiasm_change, std::nullopt);
    EXPECT_EQ(view.met, std::nullopt);
    EXPECT_FALSE(view.is_new);
    EXPECT_EQ(view.wish, "Build: Indoor Practice Facility");
}

}  // namespace
}  // namespace bt
