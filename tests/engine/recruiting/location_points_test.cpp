#include "engine/recruiting/location_points.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/world/world_data.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::program;

constexpr double kRadiansInDegree = 0.017453292519943295;

// Degrees of latitude for miles along a meridian.
double meridian_degrees(double miles) { return miles / kEarthDiameterMiles * 2.0 / kRadiansInDegree; }

RecruitProgram campus_at(std::int64_t id, double lat, double lon) {
    RecruitProgram p = program(id);
    p.lat = lat;
    p.lon = lon;
    return p;
}

// Every entry of the row against the one-pair rule.
void expect_row_matches_pairs(const std::vector<RecruitProgram>& programs, double lat, double lon) {
    const std::vector<LocationPoints> row = location_row(campus_table(programs), lat, lon);
    ASSERT_EQ(row.size(), programs.size());
    for (std::size_t c = 0; c < programs.size(); ++c) {
        const LocationPoints pair = location_points(geo_point(lat, lon), geo_point(programs[c].lat, programs[c].lon));
        ASSERT_EQ(row[c], pair) << "home " << lat << "," << lon << " campus " << programs[c].lat << ","
                                << programs[c].lon;
    }
}

TEST(LocationPoints, OnePairFallsOffWithMilesAndAddsTheHomeStateBonus) {
    struct Case {
        double miles;
        LocationPoints expected;
    };
    const Case cases[] = {{0.0, {30, 35}}, {400.0, {11, 16}}, {1000.0, {2, 7}}, {3000.0, {0, 5}}};
    for (const Case& c : cases) {
        EXPECT_EQ(location_points(geo_point(30.0 + meridian_degrees(c.miles), -97.0), geo_point(30.0, -97.0)),
                  c.expected)
            << c.miles;
    }
}

TEST(LocationPoints, RowMatchesTheOnePairRuleAtEveryStep) {
    // Homes a hair either side of each distance where the rounded points step, north of the campus and
    // along its parallel, where the chord and the distance differ the most for the miles.
    const std::vector<RecruitProgram> programs{campus_at(1, 30.0, -97.0), campus_at(2, 44.0, -70.0)};
    for (int j = 0; j < 30; ++j) {
        const double miles = -400.0 * std::log((j + 0.5) / 30.0);
        for (const double shift : {-1e-3, -1e-9, 0.0, 1e-9, 1e-3}) {
            const double at = miles + shift;
            expect_row_matches_pairs(programs, 30.0 + meridian_degrees(at), -97.0);
            expect_row_matches_pairs(programs, 30.0, -97.0 + meridian_degrees(at) / std::cos(30.0 * kRadiansInDegree));
        }
    }
}

TEST(LocationPoints, RowMatchesTheOnePairRuleOffTheMap) {
    // The same place, the far side of the globe, degrees beyond the map and values that are not places.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double homes[][2] = {{30.0, -97.0}, {-30.0, 83.0}, {-29.9, 83.0}, {0.0, 0.0},    {-0.0, 180.0},
                               {90.0, 0.0},   {-90.0, 0.0},  {95.0, -97.0}, {30.0, 700.0}, {1e300, 1e300},
                               {inf, 0.0},    {0.0, -inf},   {nan, 0.0},    {30.0, 263.0}, {30.0, -457.0}};
    std::vector<RecruitProgram> programs;
    for (const auto& home : homes)
        programs.push_back(campus_at(static_cast<std::int64_t>(programs.size()) + 1, home[0], home[1]));
    for (const auto& home : homes) expect_row_matches_pairs(programs, home[0], home[1]);
}

TEST(LocationPoints, RowMatchesTheOnePairRuleForTheWorldsPlaces) {
    // A spread of the built-in places, each at campuses set on other places.
    const WorldData world = load_world_data();
    std::vector<RecruitProgram> programs;
    for (std::size_t i = 0; i < world.places.size(); i += 97) {
        programs.push_back(campus_at(static_cast<std::int64_t>(i) + 1, world.places[i].lat, world.places[i].lon));
    }
    for (std::size_t i = 5; i < world.places.size(); i += 41)
        expect_row_matches_pairs(programs, world.places[i].lat, world.places[i].lon);
}

}  // namespace
}  // namespace bt::recruiting
