#pragma once
// The location part of a recruit's interest: 30 points falling off as exp(-miles / 400) with the
// great-circle miles between his home and a campus, plus 5 when the campus is in his home state, rounded
// to whole points. A table of campuses works out a hometown's points at all of them at once: the rounded
// points change only at 30 distances, so wherever the straight-line chord between the two places is
// clearly between two of them the points are read off without the distance's trigonometry; every other
// pair (close to such a distance, far round the globe, or with degrees off the map) is worked out by the
// one-pair rule. Both give the same numbers.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/recruiting/world.hpp"
#include "engine/world/hometown.hpp"

namespace bt::recruiting {

struct LocationPoints {
    std::int32_t away = 0;        // the campus is in another state
    std::int32_t home_state = 0;  // the campus is in his home state

    friend bool operator==(const LocationPoints&, const LocationPoints&) = default;
};

// The one-pair rule.
LocationPoints location_points(const GeoPoint& home, const GeoPoint& campus);

struct CampusTable {
    std::vector<GeoPoint> points;
    // The point on the unit sphere, each coordinate in a list of its own so that many chords are worked
    // out at once; the lists run on past the last campus to a whole number of blocks.
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;
    std::vector<std::uint8_t> on_map;  // 1 for degrees within -90..90 and -360..360
};

CampusTable campus_table(std::span<const RecruitProgram> programs);

// The points of a home at (lat, lon) degrees at every campus, in table order.
std::vector<LocationPoints> location_row(const CampusTable& campuses, double lat, double lon);

}  // namespace bt::recruiting
