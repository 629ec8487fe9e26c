/*
 * Checks how hometowns are drawn from weighted places around a campus. A local table scales each
 * place's weight by exp(-miles / 250) and stores running sums. A draw first picks between this
 * table and the national one at 0.7, then picks a place with a second output. A world of two
 * places on the equator keeps the distances and sums easy to work out by hand.
 */
#include "engine/world/hometown.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rng_streams.hpp"

namespace bt {
namespace {

// Two places: "Near" at the origin and "Far" one degree of longitude east of it.
WorldData two_places(double near_weight, double far_weight) {
    WorldData world;
    world.places = {Place{"Near", "AL", "0100001", 0.0, 0.0, near_weight, 100},
                    Place{"Far", "AL", "0100002", 0.0, 1.0, far_weight, 100}};
    // The national sums and the index of the last positive weight are stored together and must
    // describe the same weights. Weights 0 and 1 give sums {0, 1} and index 1.
    Cumulative national = cumulative_weights({near_weight, far_weight});
    world.place_cumulative = national.sums;
    world.place_last_positive = national.last_positive;
    return world;
}

TEST(Distance, Haversine) {
    // On the equator the haversine formula reduces to the sine of half the longitude difference.
    // 7917.6 is the Earth's diameter in miles, and one degree comes to about 69.09.
    EXPECT_NEAR(distance_miles(0, 0, 0, 1), 7917.6 * std::asin(std::sin(0.5 * std::numbers::pi / 180.0)), 1e-9);
    EXPECT_NEAR(distance_miles(0, 0, 0, 1), 69.09, 0.01);
    // Equal points must give exactly 0, so that a place at the campus loses no weight.
    EXPECT_EQ(distance_miles(33.0916268, -85.5270288, 33.0916268, -85.5270288), 0.0);
    EXPECT_NEAR(distance_miles(40.0, -75.0, 34.0, -118.0), distance_miles(34.0, -118.0, 40.0, -75.0), 1e-9);
}

TEST(LocalHometownTable, WeightsFallOffWithDistance) {
    const WorldData world = two_places(2.0, 3.0);
    const HometownTable local = local_hometown_table(world, 0.0, 0.0);
    ASSERT_EQ(local.cumulative.size(), 2U);
    EXPECT_EQ(local.cumulative[0], 2.0);  // distance 0 keeps the whole weight
    // About exp(-69.09 / 250) = 0.759 of the weight 3 is left, near 2.28, which makes the second
    // running sum about 4.28.
    const double far = std::exp(distance_miles(0, 0, 0, 1) / -250.0) * 3.0;
    EXPECT_DOUBLE_EQ(local.cumulative[1] - local.cumulative[0], far);
    EXPECT_EQ(local.last_positive, 1U);

    // 250 miles away a place keeps 1/e of its weight.
    WorldData world250 = two_places(1.0, 1.0);
    // Distance along the equator grows evenly with longitude, so 250 miles is about 3.62 degrees.
    world250.places[1].lon = 250.0 / distance_miles(0, 0, 0, 1);
    const HometownTable t = local_hometown_table(world250, 0.0, 0.0);
    EXPECT_NEAR(t.cumulative[1] - t.cumulative[0], std::exp(-1.0), 1e-3);

    // Even the far side of the Earth keeps a positive total.
    const HometownTable antipode = local_hometown_table(two_places(1e-6, 1e-6), 0.0, 180.0);
    // Half the circumference is about 12400 miles. The factor is then near 2.5e-22, small but far
    // from underflowing to 0 even with weights of 1e-6.
    EXPECT_GT(antipode.cumulative.back(), 0.0);
}

TEST(DrawHometown, SplitsLocalAndNationalAtSevenTenths) {
    // Locally only "Near" can be drawn, nationally only "Far".
    const WorldData world = two_places(0.0, 1.0);
    // The sums stay flat after the first place, so "Far" has no local weight, and the last
    // positive index is 0.
    const HometownTable local{{1.0, 1.0}, 0};
    constexpr std::uint32_t kJustBelow = 11744051U << 8;    // uniform 0.69999998...
    constexpr std::uint32_t kSevenTenths = 11744052U << 8;  // uniform 0.70000004...
    // Both streams share the second output, so a different city can only come from the choice of
    // table.
    Rng below = test::stream_with_outputs(kJustBelow, 0x12345678);
    Rng above = test::stream_with_outputs(kSevenTenths, 0x12345678);
    EXPECT_EQ(draw_hometown(world, local, below).city, "Near");
    EXPECT_EQ(draw_hometown(world, local, above).city, "Far");

    // Two outputs per draw.
    Rng rng = rng_new(3, kDerivedStreamIncrement);
    Rng expected = rng;
    draw_hometown(world, local, rng);
    // One output chooses the table and one the place, whichever table is used.
    test::skip(expected, 2);
    EXPECT_EQ(rng.state, expected.state);
}

TEST(DrawHometown, NationalTableAsLocal) {
    const WorldData world = two_places(0.0, 1.0);
    const HometownTable national = national_hometown_table(world);
    Rng rng = rng_new(11, kDerivedStreamIncrement);
    // Both sides of the 0.7 split now use the same weights, so the zero-weight "Near" must not
    // appear.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(draw_hometown(world, national, rng).city, "Far");
}

}  // namespace
}  // namespace bt
