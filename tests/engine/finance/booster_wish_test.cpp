/*
 * Checks the text form of a booster's wish and the random choice of a new one. Keys are parsed,
 * written back and turned into words with the names in use. For the choice, the tests build a
 * random stream whose first outputs give chosen uniform values: the first value picks the sort of
 * wish, and a second one picks the facility if the wish is a project. This makes each branch
 * reachable without searching for a seed.
 */
#include "engine/finance/booster_wish.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "tests/support/rng_streams.hpp"

namespace bt {
namespace {

// The 32-bit output whose uniform draw is u (24 bits of resolution, rounded down).
std::uint32_t output_for(double u) { return static_cast<std::uint32_t>(u * 0x1p24) << 8; }

// The second value matters only where a project is picked, so the other tests leave it at 0.
Rng uniforms(double first, double second = 0.0) {
    return test::stream_with_outputs(output_for(first), output_for(second));
}

TEST(BoosterWish, ParsesOnlyWellFormedKeys) {
    struct Case {
        const char* text;
        std::optional<BoosterWish> wish;
    };
    // The number may carry a plus sign and must fit in 32 unsigned bits, so 4294967295 is accepted
    // and one more is refused. Keys are case-sensitive, and extra text after a valid key makes it
    // invalid.
    const Case cases[] = {
        {"wins:12", BoosterWish::win_count(12)},
        {"wins:+12", BoosterWish::win_count(12)},
        {"wins:4294967295", BoosterWish::win_count(4294967295U)},
        {"wins:", std::nullopt},
        {"wins:-12", std::nullopt},
        {"wins:1a2", std::nullopt},
        {"wins:+", std::nullopt},
        {"wins:4294967296", std::nullopt},
        {"project:dev_center", BoosterWish::project(FacilityKind::DevCenter)},
        {"project:stadium", BoosterWish::project(FacilityKind::Stadium)},
        {"project:pool", std::nullopt},
        {"Project:stadium", std::nullopt},
        {"project:stadium:x", std::nullopt},
        {"cws:", std::nullopt},
        {"CWS", std::nullopt},
        {"cws", BoosterWish::cws()},
        {"postseason", BoosterWish::postseason()},
        {"conference_title", BoosterWish::conference_title()},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_booster_wish(c.text), c.wish) << c.text;
}

TEST(BoosterWish, KeysReadBackAndTextsUseTheNaming) {
    Naming naming = default_naming();
    const std::array<std::pair<BoosterWish, const char*>, 5> wishes{{
        {BoosterWish::project(FacilityKind::Indoor), "Build: Indoor Practice Facility"},
        {BoosterWish::conference_title(), "Win the conference"},
        {BoosterWish::postseason(), "Make the National Tournament"},
        {BoosterWish::cws(), "Reach Championship Series"},
        {BoosterWish::win_count(41), "Win 41 games"},
    }};
    for (const auto& [wish, text] : wishes) {
        // Parsing the written key must give the same wish again, because the key is the form in
        // which a wish is stored.
        EXPECT_EQ(parse_booster_wish(booster_wish_key(wish)), wish) << booster_wish_key(wish);
        EXPECT_EQ(booster_wish_text(wish, naming), text);
    }
    EXPECT_EQ(booster_wish_key(BoosterWish::project(FacilityKind::DevCenter)), "project:dev_center");
    EXPECT_EQ(booster_wish_key(BoosterWish::win_count(45)), "wins:45");
    // Only the words follow the naming. The keys hold no such names, so a renamed tournament
    // leaves stored wishes readable.
    naming.playoff = "Big Dance";
    naming.series_trip = "Omaha";
    EXPECT_EQ(booster_wish_text(BoosterWish::postseason(), naming), "Make the Big Dance");
    EXPECT_EQ(booster_wish_text(BoosterWish::cws(), naming), "Reach Omaha");
}

TEST(BoosterWish, ProjectDrawIsWeightedByLevelsBelowTheTop) {
    const std::array<FacilityLevel, 3> levels{
        {{FacilityKind::Stadium, 0}, {FacilityKind::Clubhouse, 5}, {FacilityKind::Indoor, 3}}};  // weights 5, 0, 2
    // The first value, 0.1, selects a project. The second is scaled by the total weight of 7: 5.5
    // lies past the stadium's 5 and the clubhouse's 0, so it falls to the indoor facility, while
    // 4.9 below stays with the stadium.
    Rng late = uniforms(0.1, 5.5 / 7.0);
    EXPECT_EQ(draw_booster_wish(50, levels, late), BoosterWish::project(FacilityKind::Indoor));
    Rng early = uniforms(0.1, 4.9 / 7.0);
    EXPECT_EQ(draw_booster_wish(50, levels, early), BoosterWish::project(FacilityKind::Stadium));
}

TEST(BoosterWish, NothingToBuildFallsThroughWithOneDraw) {
    const std::array<FacilityLevel, 5> top{{{FacilityKind::Stadium, 5},
                                            {FacilityKind::Clubhouse, 5},
                                            {FacilityKind::Indoor, 5},
                                            {FacilityKind::DevCenter, 5},
                                            {FacilityKind::Field, 5}}};
    // The second draw, which would pick the facility, must not be taken when all weights are 0.
    // Otherwise every later draw from the same stream would shift.
    Rng rng = uniforms(0.3);
    Rng after_one = rng;
    test::skip(after_one, 1);
    EXPECT_EQ(draw_booster_wish(70, top, rng), BoosterWish::conference_title());
    EXPECT_EQ(rng.state, after_one.state);

    Rng none = uniforms(0.2);
    // An empty list of facilities acts like one with everything at the top level.
    EXPECT_EQ(draw_booster_wish(70, {}, none), BoosterWish::conference_title());
}

TEST(BoosterWish, AchievementWishesByPrestige) {
    struct Case {
        std::int64_t prestige;
        double u;
        BoosterWish wish;
    };
    // At 0.6 the prestige decides between the two tournament wishes, with the change at 55. The
    // win counts fit 28 plus a quarter of the prestige, cut to a whole number and held between 0
    // and 45: 54 gives 28 + 13 = 41, 80 would give 48 and is held at 45, and -200 would give -22
    // and is held at 0.
    const Case cases[] = {
        {55, 0.6, BoosterWish::cws()},
        {54, 0.6, BoosterWish::postseason()},
        {90, 0.5, BoosterWish::conference_title()},
        {100, 0.8, BoosterWish::win_count(45)},
        {0, 0.8, BoosterWish::win_count(28)},
        {80, 0.9, BoosterWish::win_count(45)},
        {40, 0.9, BoosterWish::win_count(38)},
        {54, 0.75, BoosterWish::win_count(41)},
        {-200, 0.9, BoosterWish::win_count(0)},
    };
    for (const Case& c : cases) {
        Rng rng = uniforms(c.u);
        EXPECT_EQ(draw_booster_wish(c.prestige, {}, rng), c.wish) << c.prestige << " " << c.u;
    }
}

}  // namespace
}  // namespace bt
