/*
 * Checks how a recruit's interest in a program is built from five parts: prestige, location,
 * playing time, fit and facilities. The part tests change one input at a time and read one field
 * of the result. The parts are then summed with a pitch gain in wrapping 32-bit arithmetic, and
 * the matrix tests hold the bulk computation to that same pair-by-pair result. The last test
 * covers the clubhouse level, which depends on a building's level and age.
 */
#include "engine/recruiting/interest.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::add_depth;
using testing::program;
using testing::recruit;

// Miles along a meridian, turned back into degrees of latitude.
double degrees_for_miles(double miles) { return miles / 7917.6 * 2.0 / 0.017453292519943295; }

// The values fit prestige times 35, 55 and 75 percent at 1, 3 and 5 stars: 60 at 3 stars gives 33.
// Prestige 90 at 1 star is 31.5 and comes out as 31, so the half is not rounded up.
TEST(InterestParts, PrestigeByStars) {
    struct Case {
        std::int64_t prestige;
        std::uint8_t stars;
        std::int32_t expected;
    };
    const Case cases[] = {{60, 1, 21}, {60, 3, 33}, {60, 5, 45}, {90, 1, 31}, {0, 5, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        const RecruitProgram p = program(1, 35, c.prestige);
        EXPECT_EQ(interest_parts(3, recruit(9, Position::C, c.stars), p).prestige, c.expected)
            << c.prestige << " at " << int{c.stars};
    }
}

// The points fit 30 * exp(-miles / 400), rounded, plus 5 when the state strings match: 400 miles
// gives 11.04, so 11, or 16 within the state. The bonus does not depend on the distance.
TEST(InterestParts, LocationByDistanceAndState) {
    struct Case {
        const char* what;
        double miles;
        const char* recruit_state;
        const char* program_state;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"same place, another state", 0.0, "TX", "OK", 30},        {"same place and state", 0.0, "TX", "TX", 35},
        {"the state compares byte for byte", 0.0, "TX", "tx", 30}, {"400 miles away", 400.0, "TX", "OK", 11},
        {"400 miles away, same state", 400.0, "TX", "TX", 16},     {"across the country", 3000.0, "ME", "CA", 0},
    };
    for (const Case& c : cases) {
        RecruitProgram p = program(1);
        // Home and campus share a longitude, so the distance follows from the latitude difference
        // alone and the wanted miles can be set exactly.
        p.lat = 30.0;
        p.lon = -97.0;
        p.state = c.program_state;
        Recruit r = recruit(9);
        r.home_lat = 30.0 + degrees_for_miles(c.miles);
        r.home_lon = -97.0;
        r.home_state = c.recruit_state;
        EXPECT_EQ(interest_parts(3, r, p).location, c.expected) << c.what;
    }
}

// The points start at 25 and halve for each player ahead beyond the free places, then round: one
// ahead gives 12.5, so 13, and five ahead 0.78, so 1. A player with an equal rating counts as
// ahead. A catcher has one free place, a starter four and a reliever five, so a fourth better
// starter is the first that costs points.
TEST(InterestParts, PlayingTimeByPlaceOnTheDepthChart) {
    struct Case {
        const char* what;
        Position position;
        std::vector<std::int32_t> depth;  // best first
        std::int32_t ovr;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"nobody at his position", Position::C, {}, 50, 25},
        {"only worse players", Position::C, {49, 40}, 50, 25},
        {"an equal player stands ahead", Position::C, {50}, 50, 13},
        {"two ahead", Position::C, {60, 55}, 50, 6},
        {"three ahead", Position::C, {60, 55, 51}, 50, 3},
        {"four ahead", Position::C, {60, 55, 51, 50}, 50, 2},
        {"five ahead", Position::C, {60, 55, 51, 50, 50}, 50, 1},
        {"six ahead", Position::C, {60, 59, 58, 57, 56, 55}, 50, 0},
        {"forty ahead", Position::LF, std::vector<std::int32_t>(40, 70), 50, 0},
        {"a starter with three better starters", Position::SP, {70, 60, 55}, 50, 25},
        {"a starter with four", Position::SP, {70, 60, 55, 51}, 50, 13},
        {"a reliever with four", Position::RP, {70, 60, 55, 51}, 50, 25},
        {"a reliever with five", Position::RP, {70, 60, 55, 51, 50}, 50, 13},
        {"other positions do not count", Position::SS, {}, 50, 25},
    };
    for (const Case& c : cases) {
        RecruitProgram p = program(1);
        p.depth[enum_index(c.position == Position::SS ? Position::C : c.position)] = c.depth;
        EXPECT_EQ(interest_parts(3, recruit(9, c.position, 3, c.ovr), p).playing_time, c.expected) << c.what;
    }
}

// Fit is a hash modulo 11, so it lies in 0 to 10. It needs no stored state: the same seed, recruit
// and program give the same value on a second call.
TEST(InterestParts, FitIsTheSeedHashOfThePair) {
    const RecruitProgram p = program(12);
    const Recruit r = recruit(345);
    bool differs_between_seeds = false;
    for (std::int64_t seed = 1; seed <= 20; ++seed) {
        const std::int32_t fit = interest_parts(seed, r, p).fit;
        // The order of the keys matters: the recruit's id comes before the program's. Swapping
        // them would give other values for the same pair.
        EXPECT_EQ(fit, static_cast<std::int32_t>(hash_keys(seed, tags::kRecruitFit, 345, 12) % 11));
        EXPECT_EQ(fit, interest_parts(seed, r, p).fit);
        if (fit != interest_parts(1, r, p).fit) differs_between_seeds = true;
    }
    // Guards against a fit that ignores the seed; one seed among the twenty that differs from seed
    // 1 is enough.
    EXPECT_TRUE(differs_between_seeds);
}

// Three points per level, with the level capped before it counts: level 7 gives 5 * 3 = 15, the
// same as level 5.
TEST(InterestParts, FacilitiesCapAtLevelFive) {
    const std::pair<std::uint8_t, std::int32_t> cases[] = {{0, 0}, {2, 6}, {5, 15}, {7, 15}, {255, 15}};
    for (const auto& [level, expected] : cases) {
        RecruitProgram p = program(1);
        p.facility_level = level;
        EXPECT_EQ(interest_parts(3, recruit(9), p).facilities, expected) << int{level};
    }
}

// The sum is taken modulo 2^32 and read back as signed: 2147483640 + 20 = 2147483660, less
// 4294967296 is -2147483636. Plain signed addition would be undefined behaviour on such overflow.
TEST(InterestTotal, WrapsInThirtyTwoBits) {
    const InterestParts twenty{4, 4, 4, 4, 4};
    EXPECT_EQ(interest_total(twenty, 0), 20);
    EXPECT_EQ(interest_total(twenty, 2'147'483'640), -2'147'483'636);
    EXPECT_EQ(interest_total(twenty, std::numeric_limits<std::int32_t>::min()), -2'147'483'628);
    // The parts themselves can wrap too: the lowest value less 1 becomes the highest.
    const InterestParts lowest{std::numeric_limits<std::int32_t>::min(), -1, 0, 0, 0};
    EXPECT_EQ(interest_total(lowest, 0), std::numeric_limits<std::int32_t>::max());
}

TEST(InterestMatrix, RowsPerRecruitAndGainsOnTop) {
    std::vector<RecruitProgram> programs{program(4, 35, 70), program(8, 35, 20)};
    programs[1].state = "TX";
    add_depth(programs[0], Position::C, 2, 60);
    std::vector<Recruit> recruits{recruit(10), recruit(11, Position::SP, 5, 70)};
    recruits[0].home_state = "TX";

    PitchGains gains;
    // The key is the recruit's id followed by the program's id, not their positions in the lists.
    // A sum of parts of 8 or more carries this gain past the 32-bit maximum.
    gains[{11, 8}] = 2'147'483'640;  // wraps
    gains[{10, 4}] = 12;
    gains[{99, 4}] = 1000;   // no such recruit: ignored
    gains[{10, 77}] = 1000;  // no such program: ignored

    const auto interest = compute_interest_matrix(recruits, programs, 5, gains);
    ASSERT_EQ(interest.size(), 2U);
    for (std::size_t r = 0; r < 2; ++r) {
        ASSERT_EQ(interest[r].size(), 2U);
        for (std::size_t p = 0; p < 2; ++p) {
            // Row r belongs to recruits[r] and column p to programs[p], while the gain is looked
            // up by id. A pair without an entry counts as a gain of 0.
            const auto gain = gains.find({recruits[r].id, programs[p].id});
            const std::int32_t expected =
                interest_total(interest_parts(5, recruits[r], programs[p]), gain == gains.end() ? 0 : gain->second);
            EXPECT_EQ(interest[r][p], expected) << r << "," << p;
        }
    }
    // Makes sure the wrap really took place; otherwise the comparison above could pass without
    // reaching it.
    EXPECT_LT(interest[1][1], 0);

    // No recruits gives no rows, but no programs still gives one empty row per recruit, so callers
    // can index by recruit either way.
    EXPECT_TRUE(compute_interest_matrix({}, programs, 5, gains).empty());
    const auto no_programs = compute_interest_matrix(recruits, {}, 5, gains);
    ASSERT_EQ(no_programs.size(), 2U);
    EXPECT_TRUE(no_programs[0].empty());
}

TEST(InterestMatrix, RecruitsOfOneHometownEachGetTheirOwnLocation) {
    // Three recruits share a hometown (in and out of the campus's state), one lives a hair away and one sits
    // at -0.0 against the campus's 0.0: every entry matches the pair worked out alone.
    std::vector<RecruitProgram> programs{program(4), program(8)};
    programs[0].lat = 30.0;
    programs[0].lon = -97.0;
    programs[0].state = "TX";
    programs[1].lat = 0.0;
    programs[1].lon = 0.0;
    std::vector<Recruit> recruits;
    // The shared hometown comes twice in a row and once more after another place, so a repeat is
    // covered both next to its twin and further on.
    const double places[][2] = {{30.0, -97.0}, {30.0, -97.0},       {32.0, -96.0},
                                {30.0, -97.0}, {30.0000001, -97.0}, {-0.0, 0.0}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        Recruit r = recruit(static_cast<std::int64_t>(20 + i));
        r.home_lat = places[i][0];
        r.home_lon = places[i][1];
        // The state alternates, so the first two recruits have the same coordinates but different
        // states. The home-state bonus of one must not carry over to the other.
        r.home_state = i % 2 == 0 ? "TX" : "OK";
        recruits.push_back(r);
    }
    const auto interest = compute_interest_matrix(recruits, programs, 5, {});
    ASSERT_EQ(interest.size(), recruits.size());
    for (std::size_t r = 0; r < recruits.size(); ++r) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            EXPECT_EQ(interest[r][p], interest_total(interest_parts(5, recruits[r], programs[p]), 0)) << r << "," << p;
        }
    }
}

// A clubhouse loses 1 level from 15 years and 2 from 25, and the result stops at 0: level 1 at 30
// years would be -1, which an unsigned byte would turn into 255. Without a clubhouse the level is
// 0 as well.
TEST(ClubhouseLevel, LevelLessTheAgePenalty) {
    struct Case {
        const char* what;
        std::vector<Facility> facilities;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"good at 14 years", {{FacilityKind::Clubhouse, 14, 3}}, 3},
        {"dated at 15", {{FacilityKind::Clubhouse, 15, 3}}, 2},
        {"dated at 24", {{FacilityKind::Clubhouse, 24, 3}}, 2},
        {"worn at 25", {{FacilityKind::Clubhouse, 25, 3}}, 1},
        {"never below 0", {{FacilityKind::Clubhouse, 30, 1}}, 0},
        {"no clubhouse", {{FacilityKind::Stadium, 1, 5}, {FacilityKind::Field, 1, 4}}, 0},
        {"other kinds are skipped", {{FacilityKind::DevCenter, 30, 1}, {FacilityKind::Clubhouse, 0, 4}}, 4},
        {"the first clubhouse counts", {{FacilityKind::Clubhouse, 0, 2}, {FacilityKind::Clubhouse, 0, 5}}, 2},
        {"none at all", {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(clubhouse_interest_level(c.facilities), c.expected) << c.what;
}

}  // namespace
}  // namespace bt::recruiting
