/*
 * Checks how a new booster is drawn from a seeded random stream, and the background text and
 * giving capacity he gets. Several tests copy the generator before the call and repeat the draws
 * by hand on the copy, so they fix the order and number of draws as well as the values. Others
 * fill the list of current boosters to force redraws of the surname or the background. A change to
 * the order of draws in the engine therefore breaks these tests even if each value stays in its
 * range.
 */
#include "engine/finance/booster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/rng/purpose_tags.hpp"
#include "tests/support/world.hpp"

namespace bt {
namespace {

// One level per kind. The weights for a project wish are the levels below 5, here 3, 2, 1's 4, 1
// and 0, so the field cannot be wished for.
const std::array<FacilityLevel, 5> kLevels{{{FacilityKind::Stadium, 2},
                                            {FacilityKind::Clubhouse, 3},
                                            {FacilityKind::Indoor, 1},
                                            {FacilityKind::DevCenter, 4},
                                            {FacilityKind::Field, 5}}};

// Keeps the order of the templates, so an index drawn from the random stream picks the same line
// here as in the engine.
std::vector<std::string> all_backgrounds(std::string_view state) {
    std::vector<std::string> lines;
    for (const std::string_view templ : kBoosterBackgrounds) lines.push_back(booster_background(templ, state));
    return lines;
}

TEST(Booster, BackgroundNamesTheState) {
    EXPECT_EQ(booster_background(kBoosterBackgrounds[0], "TX"), "Owns six car dealerships across TX");
    EXPECT_EQ(booster_background(kBoosterBackgrounds[15], "Ohio"), "Heir to a Ohio furniture fortune");
    EXPECT_EQ(booster_background(kBoosterBackgrounds[1], "TX"), "Retired orthopedic surgeon");
    // Every placeholder in a template is replaced, not just the first.
    EXPECT_EQ(booster_background("{state} and {state}", "GA"), "GA and GA");
}

TEST(Booster, CapacityGrowsWithPrestige) {
    // A normal draw of 0 leaves the base for the prestige unchanged, because the draw enters as a
    // factor of e to the power 0.7 times the draw.
    EXPECT_EQ(booster_capacity(0, 0.0), 8000);
    EXPECT_EQ(booster_capacity(60, 0.0), 98000);
    EXPECT_EQ(booster_capacity(60, 1.0), 197000);  // 98,000 * e^0.7 = 197,350
    EXPECT_EQ(booster_capacity(0, -6.0), 0);       // 8,000 * e^-4.2 = 120 -> no whole thousand
}

// The draws come in the contract's order: one name pair, the background, the capacity's normal draw,
// the enthusiasm, then the wish.
TEST(Booster, FirstNamePairAndDrawOrderWithoutCurrentBoosters) {
    const WorldData& world = test::world_data();
    Rng rng = rng_new(11, increments::kFounding);
    // The copy must be taken before the call, while both generators still stand at the same point
    // of the stream.
    Rng replay = rng;
    const NewBooster booster = draw_new_booster(world, 60, "Iowa", kLevels, {}, rng);

    EXPECT_EQ(booster.first_name, draw_name(world.coach_first_names, replay));
    EXPECT_EQ(booster.last_name, draw_name(world.surnames, replay));
    const auto lines = all_backgrounds("Iowa");
    // Both bounds belong to the range: 0 to 29 covers the thirty background lines.
    EXPECT_EQ(booster.background, lines[rng_gen_range(replay, 0U, 29U)]);
    EXPECT_EQ(booster.capacity, booster_capacity(60, rng_normal(replay)));
    EXPECT_EQ(booster.enthusiasm, rng_gen_range(replay, 40, 80));
    // The wish has to be drawn last on the copy, since it takes one or two outputs depending on
    // the result, and an earlier place would shift the other draws.
    EXPECT_EQ(booster.wish, draw_booster_wish(60, kLevels, replay));
    // Equal states show that the engine made no draws beyond those repeated above.
    EXPECT_EQ(rng.state, replay.state);
}

TEST(Booster, AvoidsTakenSurnamesAndBackgrounds) {
    const WorldData& world = test::world_data();
    Rng probe = rng_new(5, increments::kFounding);
    // Only finds out which surname this seed gives first, so that the next call can declare it
    // taken.
    const NewBooster first = draw_new_booster(world, 30, "Utah", kLevels, {}, probe);

    // The same stream with the first pair's surname taken redraws the pair.
    const std::vector<CurrentBooster> current{{std::string(first.last_name), "Retired orthopedic surgeon"}};
    Rng rng = rng_new(5, increments::kFounding);
    const NewBooster second = draw_new_booster(world, 30, "Utah", kLevels, current, rng);
    EXPECT_NE(second.last_name, first.last_name);
    EXPECT_NE(second.background, "Retired orthopedic surgeon");

    // With every line taken but one, that one is chosen.
    const auto lines = all_backgrounds("Utah");
    std::vector<CurrentBooster> crowded;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 7) crowded.push_back({"Nobody", lines[i]});
    }
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Rng r = rng_new(seed, increments::kFounding);
        EXPECT_EQ(draw_new_booster(world, 30, "Utah", kLevels, crowded, r).background, lines[7]);
    }

    // With all thirty taken any of them may repeat.
    crowded.push_back({"Nobody", lines[7]});
    // The draw must still end with a usable line when nothing is free, so the check asks only that
    // the result is one of the thirty.
    Rng r = rng_new(3, increments::kFounding);
    const NewBooster repeat = draw_new_booster(world, 30, "Utah", kLevels, crowded, r);
    EXPECT_NE(std::find(lines.begin(), lines.end(), repeat.background), lines.end());
}

// A surname is shared only when the first pair and all eight redraws hit taken surnames: with every
// surname of the table taken, exactly nine pairs are drawn.
TEST(Booster, NinthPairIsTakenWhateverItsSurname) {
    const WorldData& world = test::world_data();
    std::vector<CurrentBooster> everyone;
    for (const std::string_view name : world.surnames.names) everyone.push_back({std::string(name), ""});
    Rng rng = rng_new(9, increments::kFounding);
    Rng replay = rng;
    const NewBooster booster = draw_new_booster(world, 30, "Utah", kLevels, everyone, rng);
    std::string_view last;
    // One first pair and eight redraws make nine. The first name is drawn again with each surname,
    // so its result is dropped here but its draw is needed to keep the copy in step.
    for (int pair = 0; pair < 9; ++pair) {
        draw_name(world.coach_first_names, replay);
        last = draw_name(world.surnames, replay);
    }
    EXPECT_EQ(booster.last_name, last);
}

TEST(Booster, EnthusiasmStaysInRange) {
    const WorldData& world = test::world_data();
    Rng rng = rng_new(77, increments::kFounding);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 400; ++i) {
        // The prestige runs through 0 to 99 four times on one continuing stream, so the range is
        // checked across the whole scale.
        const NewBooster booster = draw_new_booster(world, i % 100, "Maine", kLevels, {}, rng);
        EXPECT_GE(booster.enthusiasm, 40);
        EXPECT_LE(booster.enthusiasm, 80);
        seen.insert(booster.enthusiasm);
    }
    // Seeing either end is enough, which shows that the draws reach the edge of the range and not
    // only its middle.
    EXPECT_TRUE(seen.contains(40) || seen.contains(80));
}

}  // namespace
}  // namespace bt
