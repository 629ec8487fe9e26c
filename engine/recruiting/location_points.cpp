#include "engine/recruiting/location_points.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/rounding.hpp"

namespace bt::recruiting {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kLocationPoints = 30.0;
constexpr double kLocationFalloffMiles = -400.0;
constexpr double kHomeStateBonus = 5.0;

// The rounded points step down from 30 to 0 at 30 distances: beyond the j-th (j = 0 ... 29, farthest
// first) the falloff is below j + 0.5.
constexpr std::size_t kSteps = 30;
// A chord this close (relatively, squared) to a step's is worked out by the one-pair rule: far beyond
// both measures' rounding errors, so a chord read off is never on the wrong side of a step.
constexpr double kStepMargin = 1e-6;
// Chords longer than this (2 sin 1.3, squared, on the unit sphere, about 10,300 miles round the globe)
// are worked out by the one-pair rule too: near the far side of the globe the distance itself is not
// a plain number to rely on.
const double kFarChordSquared = 4.0 * std::sin(1.3) * std::sin(1.3);

// The squared chords up to the farthest step's are split into this many equal buckets.
constexpr std::size_t kChordBuckets = 4096;

// The campuses whose chords to a home are worked out together.
constexpr std::size_t kChordBlock = 64;

// Around the squared unit-sphere chord of each step's distance, the band that is worked out by the
// one-pair rule: its lower and upper ends. Both run from the farthest step to the nearest, so each
// falls; `below` ends in two entries that no chord is below. For each bucket of chords, the fewest and
// the most steps that a chord in it, or in the buckets on either side, is within: a chord's bucket is
// worked out from its value with room for the rounding of that one step.
struct StepBands {
    std::array<double, kSteps + 2> below{};
    std::array<double, kSteps> above{};
    double buckets_per_chord = 0.0;
    std::array<std::uint8_t, kChordBuckets> fewest{};
    std::array<std::uint8_t, kChordBuckets> most{};
};

const StepBands& step_bands() {
    static const StepBands bands = [] {
        StepBands out;
        for (std::size_t j = 0; j < kSteps; ++j) {
            const double miles = kLocationFalloffMiles * std::log((static_cast<double>(j) + 0.5) / kLocationPoints);
            const double half = std::sin(miles / kEarthDiameterMiles);
            const double chord_squared = 4.0 * half * half;
            out.below[j] = chord_squared * (1.0 - kStepMargin);
            out.above[j] = chord_squared * (1.0 + kStepMargin);
        }
        out.below[kSteps] = out.below[kSteps + 1] = -std::numeric_limits<double>::infinity();
        const auto steps_within = [&](double chord_squared) {
            std::uint8_t steps = 0;
            while (chord_squared < out.below[steps]) ++steps;
            return steps;
        };
        out.buckets_per_chord = static_cast<double>(kChordBuckets) / out.below[0];
        for (std::size_t b = 0; b < kChordBuckets; ++b) {
            // The last bucket also holds every longer chord, within no step.
            out.most[b] = steps_within(b == 0 ? 0.0 : static_cast<double>(b - 1) / out.buckets_per_chord);
            out.fewest[b] =
                b + 1 == kChordBuckets ? 0 : steps_within(static_cast<double>(b + 2) / out.buckets_per_chord);
        }
        return out;
    }();
    return bands;
}

bool on_map(double lat, double lon) { return std::fabs(lat) <= 90.0 && std::fabs(lon) <= 360.0; }

std::array<double, 3> unit_point(double lat, double lon) {
    const double phi = lat * kRadiansPerDegree;
    const double lambda = lon * kRadiansPerDegree;
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

// The away points read off the chord: the steps whose distance it is within. -1 when the chord is in a
// step's band or too long. The steps it is within are a leading run of the list (the bands fall): its
// bucket's fewest, then each of the few steps up to its most that the chord is still within. It is in
// no band when it is also past the band of the first step it is not within.
std::int32_t points_from_chord(const StepBands& bands, double chord_squared) {
    if (!(chord_squared <= kFarChordSquared)) return -1;
    const std::size_t bucket =
        std::min(static_cast<std::size_t>(chord_squared * bands.buckets_per_chord), kChordBuckets - 1);
    std::size_t within = bands.fewest[bucket];
    while (within < bands.most[bucket] && chord_squared < bands.below[within]) ++within;
    if (within < kSteps && chord_squared <= bands.above[within]) return -1;
    return static_cast<std::int32_t>(within);
}

}  // namespace

LocationPoints location_points(const GeoPoint& home, const GeoPoint& campus) {
    const double falloff = kLocationPoints * std::exp(distance_miles(home, campus) / kLocationFalloffMiles);
    return {round_saturating_i32(falloff + 0.0), round_saturating_i32(falloff + kHomeStateBonus)};
}

CampusTable campus_table(std::span<const RecruitProgram> programs) {
    CampusTable table;
    table.points.reserve(programs.size());
    table.x.reserve(programs.size());
    table.y.reserve(programs.size());
    table.z.reserve(programs.size());
    table.on_map.reserve(programs.size());
    for (const RecruitProgram& program : programs) {
        table.points.push_back(geo_point(program.lat, program.lon));
        const std::array<double, 3> unit = unit_point(program.lat, program.lon);
        table.x.push_back(unit[0]);
        table.y.push_back(unit[1]);
        table.z.push_back(unit[2]);
        table.on_map.push_back(on_map(program.lat, program.lon) ? 1 : 0);
    }
    // The coordinates run on to a whole number of blocks; the chords past the last campus are not read.
    const std::size_t padded = (programs.size() + kChordBlock - 1) / kChordBlock * kChordBlock;
    table.x.resize(padded);
    table.y.resize(padded);
    table.z.resize(padded);
    return table;
}

std::vector<LocationPoints> location_row(const CampusTable& campuses, double lat, double lon) {
    const GeoPoint home = geo_point(lat, lon);
    const bool home_on_map = on_map(lat, lon);
    const std::array<double, 3> unit = unit_point(lat, lon);
    const StepBands& bands = step_bands();
    const std::size_t count = campuses.points.size();
    std::vector<LocationPoints> row(count);
    // The squared chords of a block of campuses are worked out together first, then read off one by one.
    constexpr std::size_t kBlock = kChordBlock;
    std::array<double, kBlock> chords{};
    for (std::size_t first = 0; first < count; first += kBlock) {
        const std::size_t size = std::min(kBlock, count - first);
        const double* x = campuses.x.data() + first;
        const double* y = campuses.y.data() + first;
        const double* z = campuses.z.data() + first;
        for (std::size_t i = 0; i < kBlock; ++i) {
            const double dx = unit[0] - x[i];
            const double dy = unit[1] - y[i];
            const double dz = unit[2] - z[i];
            chords[i] = dx * dx + dy * dy + dz * dz;
        }
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t c = first + i;
            const std::int32_t away = home_on_map && campuses.on_map[c] != 0 ? points_from_chord(bands, chords[i]) : -1;
            row[c] = away < 0 ? location_points(home, campuses.points[c])
                              : LocationPoints{away, away + static_cast<std::int32_t>(kHomeStateBonus)};
        }
    }
    return row;
}

}  // namespace bt::recruiting
