/*
 * Turns the distance from a point into weights over the places and draws a hometown from that
 * local table or the national one. The tables hold running sums, not places, so a drawn index is
 * used directly in world.places; a local table must come from the same WorldData.
 */
#include "engine/world/hometown.hpp"

#include <cmath>
#include <utility>

namespace bt {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kFalloffMiles = 250.0;
constexpr double kLocalShare = 0.7;

HometownTable to_table(Cumulative cumulative) {
    return HometownTable{std::move(cumulative.sums), cumulative.last_positive};
}

}  // namespace

double distance_miles(double lat1, double lon1, double lat2, double lon2) {
    return distance_miles(geo_point(lat1, lon1), geo_point(lat2, lon2));
}

GeoPoint geo_point(double lat, double lon) {
    const double phi = lat * kRadiansPerDegree;
    return GeoPoint{phi, lon * kRadiansPerDegree, std::cos(phi)};
}

double distance_miles(const GeoPoint& from, const GeoPoint& to) {
    const double a = std::sin((to.phi - from.phi) / 2.0);
    const double b = std::sin((to.lambda - from.lambda) / 2.0);
    // This is the haversine formula; the arcsine is half the central angle, hence the diameter
    // instead of the radius. One degree of latitude gives about 69.1 miles.
    return std::asin(std::sqrt(b * b * from.cos_phi * to.cos_phi + a * a)) * kEarthDiameterMiles;
}

HometownTable local_hometown_table(const WorldData& world, double lat, double lon) {
    std::vector<double> weights;
    weights.reserve(world.places.size());
    for (const Place& place : world.places) {
        const double d = distance_miles(lat, lon, place.lat, place.lon);
        // A place's weight shrinks by a factor of e every 250 miles: about 0.37 of it is left at
        // 250 miles and 0.14 at 500.
        weights.push_back(std::exp(d / -kFalloffMiles) * place.weight);
    }
    return to_table(cumulative_weights(std::move(weights)));
}

HometownTable national_hometown_table(const WorldData& world) {
    return HometownTable{world.place_cumulative, world.place_last_positive};
}

const Place& draw_hometown(const WorldData& world, const HometownTable& local, Rng& rng) {
    const bool national = rng_uniform(rng) >= kLocalShare;
    const std::size_t index = national ? rng_draw_cumulative(rng, world.place_cumulative, world.place_last_positive)
                                       : rng_draw_cumulative(rng, local.cumulative, local.last_positive);
    return world.places[index];
}

}  // namespace bt
