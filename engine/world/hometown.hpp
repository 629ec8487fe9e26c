#pragma once
// Hometowns: the great-circle distance, the distance-weighted table of places around a point and the
// draw that mixes it with the national table.

#include <cstddef>
#include <vector>

#include "engine/rng/rng.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

// Cumulative weights over the places of WorldData, in the same order.
struct HometownTable {
    std::vector<double> cumulative;
    std::size_t last_positive = 0;
};

// The sphere the distances are measured on.
inline constexpr double kEarthDiameterMiles = 7917.6;

// Haversine miles between two points given in degrees.
double distance_miles(double lat1, double lon1, double lat2, double lon2);

// A point prepared for many distances: its angles in radians and the cosine of its latitude. The
// distance between two prepared points is the same double as from their degrees.
struct GeoPoint {
    double phi = 0.0;
    double lambda = 0.0;
    double cos_phi = 1.0;
};
GeoPoint geo_point(double lat, double lon);
double distance_miles(const GeoPoint& from, const GeoPoint& to);

// Every place weighted by exp(-distance / 250 miles) times its national weight.
HometownTable local_hometown_table(const WorldData& world, double lat, double lon);

// The national table as a hometown table, for draws that have no local centre.
HometownTable national_hometown_table(const WorldData& world);

// Two outputs: local with probability 0.7, national otherwise, then the place.
const Place& draw_hometown(const WorldData& world, const HometownTable& local, Rng& rng);

}  // namespace bt
