#pragma once
// The generation tables: the place list with its national hometown weights and the weighted name lists,
// parsed from the embedded texts. Every text of these records points into the embedded data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/rng/rng.hpp"

namespace bt {

struct Place {
    std::string_view city;
    std::string_view state;
    std::string_view geoid;
    double lat = 0.0;
    double lon = 0.0;
    double weight = 0.0;
    std::uint32_t population = 0;
};

struct NameRow {
    std::string_view name;
    double count = 0.0;
};

// Names with their cumulative weights. Never empty; the last cumulative weight is positive and finite.
struct WeightedTable {
    std::vector<std::string_view> names;
    std::vector<double> cumulative;
    std::size_t last_positive = 0;
};

struct WorldData {
    std::vector<Place> places;
    std::vector<double> place_cumulative;  // the national hometown table
    std::size_t place_last_positive = 0;
    WeightedTable player_first_names;
    WeightedTable coach_first_names;
    WeightedTable surnames;
};

// Weights (finite, not negative) turned in place into their running sums, with the index of the last
// positive one. Shared by every weighted table; an empty or all-zero list is a fatal error.
struct Cumulative {
    std::vector<double> sums;
    std::size_t last_positive = 0;
};
Cumulative cumulative_weights(std::vector<double> weights);

// The rows of a name list: "name,count" per line, in file order.
std::vector<NameRow> parse_name_rows(std::string_view text);

// The rows of the places text after its header line: seven columns per row.
std::vector<Place> parse_places(std::string_view text);

WeightedTable build_weighted_table(std::span<const NameRow> rows);

// Parses the embedded texts afresh; callers load once per operation and pass the result down.
WorldData load_world_data();

// One weighted draw (one output of the stream).
std::string_view draw_name(const WeightedTable& table, Rng& rng);

}  // namespace bt
