/*
 * Turns the embedded comma-separated texts into tables for weighted random draws. A text is cut
 * into lines, the lines into fields, and the weights of the rows into running sums, while names
 * and places stay views into the text instead of copies. A malformed row, an unusable weight or a
 * list with nothing to draw ends in a fatal error, so a table that comes back has a positive
 * total. load_world_data runs this whole path on each call, and draw_name then picks names by
 * index from the finished tables.
 */
#include "engine/world/world_data.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"
#include "engine/data/embedded.hpp"

namespace bt {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Calls `row` with every line that holds more than white space, its trailing white space removed.
template <typename Row>
void for_each_line(std::string_view text, Row&& row) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may have no newline. npos + 1 would wrap to 0 and hand back the same text
        // without end, so that case empties the text instead.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!line.empty() && is_space(line.back())) line.remove_suffix(1);
        // Trimming also takes the '\r' of a CRLF line end, which would otherwise make a number in
        // the last column fail.
        if (!line.empty()) row(line);
    }
}

// An upper bound of the rows of a text, so a result list is allocated once.
std::size_t line_bound(std::string_view text) {
    // "a,1\nb,2" has one newline and two rows. Blank lines and a header make the bound too high,
    // which costs spare capacity and nothing else.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// A whole field as a number, an optional leading plus sign allowed.
template <typename Number>
bool parse_number(std::string_view field, Number& out) {
    // from_chars accepts no leading plus, so "+5" is read as "5". A lone "+" and "+-5" keep their
    // plus and fail below.
    if (field.size() > 1 && field.front() == '+' && field[1] != '-') field.remove_prefix(1);
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, out);
    // "12x" stops before the end and is refused, as are an empty field and a value out of the
    // type's range.
    return error == std::errc{} && stop == end;
}

double parse_float(std::string_view field) {
    double value = 0.0;
    if (!parse_number(field, value)) fatal(fmt::format("bad number in data: {}", field));
    return value;
}

WeightedTable build_table_from_text(std::string_view text) { return build_weighted_table(parse_name_rows(text)); }

}  // namespace

// Weights 2, 0, 3 become the sums 2, 2, 5: a zero weight repeats the sum before it and so has no
// share of the range.
Cumulative cumulative_weights(std::vector<double> weights) {
    Cumulative out{std::move(weights), 0};
    double sum = 0.0;
    for (std::size_t i = 0; i < out.sums.size(); ++i) {
        const double weight = out.sums[i];
        if (!std::isfinite(weight) || weight < 0.0) fatal("invalid hometown weight");
        sum += weight;
        out.sums[i] = sum;
        // For weights 2, 3, 0 this stays at 1, although the sums 2, 5, 5 reach their total at two
        // indexes.
        if (weight > 0.0) out.last_positive = i;
    }
    // Finite weights can still add up to infinity, so the total is checked as well.
    if (!(sum > 0.0) || !std::isfinite(sum)) fatal("no hometown weight to draw from");
    return out;
}

// The line is split at its first comma, so a second comma lands in the count and fails there. A
// negative count passes here and is refused by cumulative_weights.
std::vector<NameRow> parse_name_rows(std::string_view text) {
    std::vector<NameRow> rows;
    rows.reserve(line_bound(text));
    for_each_line(text, [&](std::string_view line) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) fatal("bad name row");
        NameRow row{line.substr(0, comma), 0.0};
        if (!parse_number(line.substr(comma + 1), row.count)) fatal("bad name count");
        rows.push_back(row);
    });
    return rows;
}

std::vector<Place> parse_places(std::string_view text) {
    std::vector<Place> places;
    places.reserve(line_bound(text));
    bool header = true;
    for_each_line(text, [&](std::string_view line) {
        // exchange answers true once, so the first line that is not blank is dropped unread.
        if (std::exchange(header, false)) return;
        std::string_view fields[7];
        std::size_t count = 0;
        std::string_view rest = line;
        while (true) {
            const std::size_t comma = rest.find(',');
            // Fields past the seventh are counted but not stored: a long row cannot write beyond
            // the array and still fails the check below.
            if (count < 7) fields[count] = rest.substr(0, comma);
            ++count;
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        if (count != 7) fatal(fmt::format("bad data row: {}", line));
        Place place{
            fields[0], fields[1], fields[5], parse_float(fields[2]), parse_float(fields[3]), parse_float(fields[4]), 0};
        // The unsigned target refuses a minus sign, a fraction and anything above 4294967295.
        if (!parse_number(fields[6], place.population)) fatal("bad city population");
        places.push_back(place);
    });
    return places;
}

// Names and sums are filled in row order, so an index into the sums is also the index of the name.
// Repeated names keep separate entries.
WeightedTable build_weighted_table(std::span<const NameRow> rows) {
    std::vector<double> weights;
    weights.reserve(rows.size());
    WeightedTable table;
    table.names.reserve(rows.size());
    for (const NameRow& row : rows) {
        table.names.push_back(row.name);
        weights.push_back(row.count);
    }
    Cumulative cumulative = cumulative_weights(std::move(weights));
    table.cumulative = std::move(cumulative.sums);
    table.last_positive = cumulative.last_positive;
    return table;
}

WorldData load_world_data() {
    WorldData world;
    world.places = parse_places(data::places_text());
    std::vector<double> weights;
    weights.reserve(world.places.size());
    for (const Place& place : world.places) weights.push_back(place.weight);
    // The sums follow the order of world.places, so the two lists must not be reordered apart from
    // each other.
    Cumulative national = cumulative_weights(std::move(weights));
    world.place_cumulative = std::move(national.sums);
    world.place_last_positive = national.last_positive;
    world.player_first_names = build_table_from_text(data::young_first_names_text());
    world.coach_first_names = build_table_from_text(data::adult_first_names_text());
    world.surnames = build_table_from_text(data::surnames_text());
    return world;
}

std::string_view draw_name(const WeightedTable& table, Rng& rng) {
    return table.names[rng_draw_cumulative(rng, table.cumulative, table.last_positive)];
}

}  // namespace bt
