/*
 * Checks the path from comma-separated text to weighted draws: parsers turn lines into name or
 * place rows, build_weighted_table turns counts into running totals, and draw_name picks a row
 * with an Rng. Small literals cover accepted forms and the exact fatal message for damaged input.
 * The last two tests run on the shipped tables, both as raw text and through load_world_data(),
 * and check the order, ranges and totals of their rows.
 */
#include "engine/world/world_data.hpp"

#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/embedded.hpp"
#include "tests/support/rng_streams.hpp"

namespace bt {
namespace {

using test::fatal_message;

TEST(NameRows, ReadsRowsAndSkipsBlankLines) {
    // Covers both line endings, an empty line, a line of spaces and spaces after a count. A count
    // of 0 is a valid row here; build_weighted_table decides later whether enough weight is left.
    const auto rows = parse_name_rows("Jacob,146756\r\n\n   \nMichael,12.5  \nZed,0\n");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].name, "Jacob");
    EXPECT_EQ(rows[0].count, 146756.0);
    EXPECT_EQ(rows[1].name, "Michael");
    EXPECT_EQ(rows[1].count, 12.5);
    EXPECT_EQ(rows[2].count, 0.0);
    EXPECT_TRUE(parse_name_rows("").empty());
    EXPECT_EQ(parse_name_rows("A,1").size(), 1U);  // the last line may lack its line feed
}

TEST(NameRows, DamagedRowsAreFatal) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Jacob\n", "bad name row"},
        {"Jacob,many\n", "bad name count"},
        {"Jacob,\n", "bad name count"},
        {"Jacob,12x\n", "bad name count"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fatal_message([&] { parse_name_rows(c.text); }), c.message) << c.text;
    }
}

TEST(WeightedTable, CumulativeWeightsAndChecks) {
    const std::vector<NameRow> rows{{"a", 2.0}, {"b", 0.0}, {"c", 3.0}, {"d", 0.0}};
    const WeightedTable table = build_weighted_table(rows);
    EXPECT_EQ(table.names, (std::vector<std::string_view>{"a", "b", "c", "d"}));
    // Each entry is the sum up to and including its row: 2, 2 + 0, 2 + 3, 5 + 0. A zero row
    // repeats the total before it, and last_positive is the index of "c".
    EXPECT_EQ(table.cumulative, (std::vector<double>{2.0, 2.0, 5.0, 5.0}));
    EXPECT_EQ(table.last_positive, 2U);

    const std::vector<NameRow> zeros{{"a", 0.0}, {"b", 0.0}};
    // The total is still 3 - 1 = 2, so checking the sum alone would let this through; the weights
    // have to be checked row by row.
    const std::vector<NameRow> negative{{"a", 3.0}, {"b", -1.0}};
    const std::vector<NameRow> infinite{{"a", std::numeric_limits<double>::infinity()}};
    EXPECT_EQ(fatal_message([&] { build_weighted_table(zeros); }), "no hometown weight to draw from");
    EXPECT_EQ(fatal_message([] { build_weighted_table({}); }), "no hometown weight to draw from");
    EXPECT_EQ(fatal_message([&] { build_weighted_table(negative); }), "invalid hometown weight");
    EXPECT_EQ(fatal_message([&] { build_weighted_table(infinite); }), "invalid hometown weight");
    EXPECT_EQ(fatal_message([] { build_weighted_table(parse_name_rows("a,0\nb,0\n")); }),
              "no hometown weight to draw from");
}

TEST(WeightedTable, TrailingZeroWeightsAreNeverDrawn) {
    const std::vector<NameRow> rows{{"first", 0.0}, {"middle", 5.0}, {"last", 0.0}};
    const WeightedTable table = build_weighted_table(rows);
    Rng rng = rng_new(7, kDerivedStreamIncrement);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(draw_name(table, rng), "middle");
    // The largest uniform value still lands on the last positive row.
    Rng top{test::state_with_output(0xFFFFFFFF), 1};
    EXPECT_EQ(draw_name(table, top), "middle");
}

TEST(Places, ReadsRowsAfterTheHeader) {
    // Besides plain decimals, a weight may use an exponent and a population a leading plus. The
    // geoid stays text, which keeps the leading zero of 0100100.
    const auto places = parse_places(
        "city,state,lat,lon,weight,geoid,population\n"
        "Abanda,AL,33.0916268,-85.5270288,0.000680316117,0100100,133\n"
        "St. Mary-of-the-Woods,IN,39.5,-87.2,1e-3,1800100,+5\r\n"
        "\n");
    ASSERT_EQ(places.size(), 2U);
    EXPECT_EQ(places[0].city, "Abanda");
    EXPECT_EQ(places[0].state, "AL");
    EXPECT_EQ(places[0].geoid, "0100100");
    EXPECT_EQ(places[0].lat, 33.0916268);
    EXPECT_EQ(places[0].lon, -85.5270288);
    EXPECT_EQ(places[0].weight, 0.000680316117);
    EXPECT_EQ(places[0].population, 133U);
    EXPECT_EQ(places[1].city, "St. Mary-of-the-Woods");
    EXPECT_EQ(places[1].weight, 0.001);
    EXPECT_EQ(places[1].population, 5U);
}

TEST(Places, DamagedRowsAreFatal) {
    const std::string header = "city,state,lat,lon,weight,geoid,population\n";
    struct Case {
        const char* row;
        const char* message;
    };
    // A row needs exactly seven fields, so six and eight both fail with the whole row quoted,
    // while a bad number quotes just its field. The population must be a whole number below 2^32 =
    // 4294967296.
    const Case cases[] = {
        {"Abanda,AL,33.1,-85.5,0.1,0100100", "bad data row: Abanda,AL,33.1,-85.5,0.1,0100100"},
        {"Abanda,AL,33.1,-85.5,0.1,0100100,133,x", "bad data row: Abanda,AL,33.1,-85.5,0.1,0100100,133,x"},
        {"Abanda,AL,north,-85.5,0.1,0100100,133", "bad number in data: north"},
        {"Abanda,AL,33.1,-85.5,,0100100,133", "bad number in data: "},
        {"Abanda,AL,33.1,-85.5,0.1,0100100,-5", "bad city population"},
        {"Abanda,AL,33.1,-85.5,0.1,0100100,4294967296", "bad city population"},
        {"Abanda,AL,33.1,-85.5,0.1,0100100,1.5", "bad city population"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fatal_message([&] { parse_places(header + c.row + "\n"); }), c.message) << c.row;
    }
}

// The shipped tables keep the formats and invariants the generators and the draws rely on.
TEST(EmbeddedTables, PlacesKeepTheirInvariants) {
    // Expected sum of place weights per state, for 50 states and DC. The 51 numbers add up to the
    // 869 checked below.
    const std::map<std::string, int> state_weights{
        {"AL", 17}, {"AK", 1},  {"AZ", 22}, {"AR", 9},  {"CA", 151}, {"CO", 9},  {"CT", 4},  {"DE", 1},   {"DC", 4},
        {"FL", 93}, {"GA", 37}, {"HI", 3},  {"ID", 2},  {"IL", 20},  {"IN", 10}, {"IA", 5},  {"KS", 6},   {"KY", 11},
        {"LA", 19}, {"ME", 2},  {"MD", 9},  {"MA", 10}, {"MI", 11},  {"MN", 5},  {"MS", 10}, {"MO", 16},  {"MT", 1},
        {"NE", 5},  {"NV", 9},  {"NH", 2},  {"NJ", 13}, {"NM", 3},   {"NY", 25}, {"NC", 34}, {"ND", 1},   {"OH", 23},
        {"OK", 11}, {"OR", 9},  {"PA", 19}, {"RI", 3},  {"SC", 18},  {"SD", 1},  {"TN", 27}, {"TX", 131}, {"UT", 6},
        {"VT", 1},  {"VA", 19}, {"WA", 12}, {"WV", 2},  {"WI", 6},   {"WY", 1}};
    const std::string_view text = data::places_text();
    EXPECT_TRUE(text.starts_with("city,state,lat,lon,weight,geoid,population\n"));
    EXPECT_TRUE(text.ends_with("\n"));

    const WorldData world = load_world_data();
    ASSERT_GT(world.places.size(), 10000U);
    EXPECT_EQ(world.place_cumulative.size(), world.places.size());
    // Holds because no shipped place has weight 0, which the loop below checks row by row.
    EXPECT_EQ(world.place_last_positive, world.places.size() - 1);
    EXPECT_NEAR(world.place_cumulative.back(), 869.0, 1e-6);

    std::map<std::string, double> weight_of_state;
    std::string_view previous_geoid;
    for (const Place& place : world.places) {
        ASSERT_EQ(place.geoid.size(), 7U) << place.city;
        // Strictly ascending, so a repeated geoid fails too. With a fixed width of 7, text order
        // agrees with numeric order.
        EXPECT_LT(previous_geoid, place.geoid) << place.city;
        previous_geoid = place.geoid;
        ASSERT_TRUE(state_weights.contains(std::string(place.state))) << place.state;
        EXPECT_GT(place.weight, 0.0) << place.city;
        EXPECT_GE(place.population, 1U) << place.city;
        EXPECT_GE(place.lat, 18.0) << place.city;
        EXPECT_LE(place.lat, 72.0) << place.city;
        EXPECT_LT(place.lon, -60.0) << place.city;
        weight_of_state[std::string(place.state)] += place.weight;
    }
    // Must come before the loop, where operator[] would add a missing state with weight 0. As
    // unknown states have already stopped the test, a size of 51 means that all are present.
    EXPECT_EQ(weight_of_state.size(), 51U);
    for (const auto& [state, weight] : state_weights) {
        EXPECT_NEAR(weight_of_state[state], weight, 1e-6) << state;
    }
}

TEST(EmbeddedTables, NameListsRunByDescendingCount) {
    struct List {
        std::string_view text;
        std::size_t min_rows;
    };
    const List lists[] = {
        {data::young_first_names_text(), 2000}, {data::adult_first_names_text(), 1000}, {data::surnames_text(), 6000}};
    for (const List& list : lists) {
        EXPECT_TRUE(list.text.ends_with("\n"));
        const auto rows = parse_name_rows(list.text);
        ASSERT_GE(rows.size(), list.min_rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FALSE(rows[i].name.empty());
            EXPECT_GT(rows[i].count, 0.0) << rows[i].name;
            // The cast to long drops any fraction, so 12.5 would become 12 and fail: shipped
            // counts are whole numbers, though the parser accepts fractions.
            EXPECT_EQ(rows[i].count, static_cast<double>(static_cast<long>(rows[i].count))) << rows[i].name;
            if (i > 0) {
                EXPECT_LE(rows[i].count, rows[i - 1].count) << rows[i].name;
            }
        }
    }
    const WorldData world = load_world_data();
    EXPECT_EQ(world.player_first_names.names.size(), parse_name_rows(data::young_first_names_text()).size());
    EXPECT_EQ(world.coach_first_names.names.size(), parse_name_rows(data::adult_first_names_text()).size());
    // Compared with a fixed size, unlike the two tables above: the surname text may hold more than
    // 6000 rows, but the table must hold exactly that many.
    EXPECT_EQ(world.surnames.names.size(), 6000U);
}

}  // namespace
}  // namespace bt
