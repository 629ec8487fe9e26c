/*
 * Checks parse_roster_templates on small blobs built by hand, then the templates shipped with the
 * engine. BlobBuilder writes the binary layout byte by byte, so a test can put one field out of
 * range and read the resulting message through fatal_message. The shipped tests pin the size and
 * first bytes of the raw blob, then walk initial_roster_templates() for order, class and position
 * limits, and finally compare grade shares and mean overall ratings with fixed targets.
 */
#include "engine/world/roster_templates.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/embedded.hpp"
#include "engine/ratings/ratings.hpp"
#include "tests/support/rng_streams.hpp"

namespace bt {
namespace {

using test::fatal_message;

// A blob of hand-made templates: each player record is given as its bytes before the ratings and its
// ratings.
struct BlobBuilder {
    // The four bytes after the magic stay zero here; the tests give the roster count as the second
    // argument of parse_roster_templates instead.
    std::vector<std::uint8_t> bytes{'B', 'T', 'R', '1', 0, 0, 0, 0};

    void roster(std::uint8_t prestige, std::uint8_t years = 1, std::uint8_t position = 9, std::uint8_t grade = 7,
                std::int32_t rating = 500) {
        bytes.push_back(prestige);
        for (std::size_t i = 0; i < kTemplateRosterSize; ++i) {
            bytes.insert(bytes.end(), {years, position, grade});
            // Positions below 9 carry 8 ratings and the pitchers 5, so a record takes 3 + 16 = 19
            // or 3 + 10 = 13 bytes, and the position byte decides where the next record starts.
            const int n = position < 9 ? 8 : 5;
            for (int r = 0; r < n; ++r) {
                // Low byte first: 500 is 0x01F4 and goes in as 0xF4, 0x01.
                bytes.push_back(static_cast<std::uint8_t>(rating & 0xFF));
                bytes.push_back(static_cast<std::uint8_t>(rating >> 8));
            }
        }
    }
};

TEST(RosterTemplates, ReadsAndSortsStablyByPrestige) {
    BlobBuilder blob;
    blob.roster(60, 3, 10);
    blob.roster(20, 0, 0, 0, 800);
    blob.roster(60, 2, 8, 11, 200);
    const auto rosters = parse_roster_templates(blob.bytes, 3);
    ASSERT_EQ(rosters.size(), 3U);
    // The rosters went in as 60, 20, 60. Years and positions tell the two 60s apart: the first
    // holds position 10, the second position 8.
    EXPECT_EQ(rosters[0].prestige, 20);
    EXPECT_EQ(rosters[0].players[0].position, Position::C);
    EXPECT_EQ(rosters[0].players[0].potential, Grade::APlus);
    EXPECT_EQ(rosters[0].players[0].ratings, std::vector<std::int32_t>(8, 800));
    EXPECT_EQ(rosters[1].prestige, 60);  // equal prestige keeps the blob's order
    EXPECT_EQ(rosters[1].players[33].years, 3U);
    EXPECT_EQ(rosters[1].players[33].ratings.size(), 5U);
    EXPECT_EQ(rosters[2].players[0].position, Position::DH);
    EXPECT_EQ(rosters[2].players[0].potential, Grade::DMinus);
    EXPECT_EQ(rosters[2].players[0].ratings.size(), 8U);
}

TEST(RosterTemplates, DamagedBlobsAreFatal) {
    auto one = [](std::uint8_t years, std::uint8_t position, std::uint8_t grade, std::int32_t rating) {
        BlobBuilder blob;
        blob.roster(50, years, position, grade, rating);
        return blob.bytes;
    };
    // Each value here is one step past a limit that the test above shows to be accepted: ratings
    // 200 and 800, years 3, position 10 and grade 11.
    EXPECT_EQ(fatal_message([&] { parse_roster_templates(one(1, 9, 7, 199), 1); }), "initial rating bounds");
    EXPECT_EQ(fatal_message([&] { parse_roster_templates(one(1, 0, 7, 801), 1); }), "initial rating bounds");
    EXPECT_EQ(fatal_message([&] { parse_roster_templates(one(4, 9, 7, 500), 1); }), "assertion failed: years < 4");
    EXPECT_EQ(fatal_message([&] { parse_roster_templates(one(1, 11, 7, 500), 1); }), "initial roster position");
    EXPECT_EQ(fatal_message([&] { parse_roster_templates(one(1, 9, 12, 500), 1); }), "initial roster grade");

    std::vector<std::uint8_t> extra = one(1, 9, 7, 500);
    extra.push_back(0);
    EXPECT_EQ(fatal_message([&] { parse_roster_templates(extra, 1); }), "initial roster length");
    std::vector<std::uint8_t> short_blob = one(1, 9, 7, 500);
    short_blob.pop_back();
    EXPECT_EQ(fatal_message([&] { parse_roster_templates(short_blob, 1); }), "initial roster length");
    // With a count of 0 a bare header has the right length, so the check for an empty list has to
    // catch it.
    EXPECT_EQ(fatal_message([&] { parse_roster_templates(BlobBuilder{}.bytes, 0); }),
              "assertion failed: !rosters.is_empty()");
}

// The shipped blob: its header, its first template, and the statistics it was made to match.
TEST(ShippedRosterTemplates, HeaderAndFirstTemplate) {
    const std::span<const std::uint8_t> blob = data::roster_templates_blob();
    // The size follows from the layout: 8 header bytes, 1860 rosters of 1 + 34 * 13 = 443 bytes,
    // and 6 more bytes for each of the 33550 players who have 8 ratings instead of 5.
    ASSERT_EQ(blob.size(), 1025288U);
    EXPECT_EQ(std::string(blob.begin(), blob.begin() + 4), "BTR1");
    EXPECT_EQ(blob[4] | blob[5] << 8 | blob[6] << 16 | blob[7] << 24, 1860);
    // Prestige 50, then a senior (3) RP (10) with potential C- (8) and ratings 463, 596, 563, 446, 502.
    const std::vector<std::uint8_t> first(blob.begin() + 8, blob.begin() + 8 + 14);
    EXPECT_EQ(first,
              (std::vector<std::uint8_t>{50, 3, 10, 8, 0xCF, 0x01, 0x54, 0x02, 0x33, 0x02, 0xBE, 0x01, 0xF6, 0x01}));
}

TEST(ShippedRosterTemplates, ShapeOfEveryRoster) {
    const auto& rosters = initial_roster_templates();
    ASSERT_EQ(rosters.size(), 1860U);
    std::array<int, 10> per_decade{};
    for (std::size_t t = 0; t < rosters.size(); ++t) {
        const RosterTemplate& roster = rosters[t];
        if (t > 0) {
            EXPECT_LE(rosters[t - 1].prestige, roster.prestige);
        }
        // A failed ASSERT leaves the test at once, which keeps prestige / 10 inside per_decade.
        // The range 12 to 95 gives indexes 1 to 9, so slot 0 stays 0.
        ASSERT_GE(roster.prestige, 12);
        ASSERT_LE(roster.prestige, 95);
        ++per_decade[roster.prestige / 10];
        ASSERT_EQ(roster.players.size(), 34U);
        std::array<int, 11> at{};
        for (std::size_t i = 0; i < roster.players.size(); ++i) {
            const TemplatePlayer& p = roster.players[i];
            ++at[enum_index(p.position)];
            // Players are stored by class, oldest first: 8 with 3 years, 8 with 2, 9 with 1 and 9
            // with 0, which makes 34.
            const std::uint32_t years = i < 8 ? 3 : i < 16 ? 2 : i < 25 ? 1 : 0;
            EXPECT_EQ(p.years, years);
        }
        const int pitchers = at[9] + at[10];
        EXPECT_TRUE(pitchers >= 14 && pitchers <= 19) << pitchers;
        EXPECT_TRUE(at[10] >= 7 && at[10] <= 16) << "RP " << at[10];
        EXPECT_LE(at[9], 10);
        EXPECT_TRUE(at[0] >= 1 && at[0] <= 5) << "C " << at[0];
        for (const std::size_t p : {1, 2, 3, 6, 7}) EXPECT_LE(at[p], 6) << to_text(static_cast<Position>(p));
        for (const std::size_t p : {4, 5, 8}) EXPECT_LE(at[p], 5) << to_text(static_cast<Position>(p));
    }
    EXPECT_EQ(per_decade, (std::array<int, 10>{0, 157, 436, 392, 293, 210, 125, 118, 95, 34}));
}

TEST(ShippedRosterTemplates, GradesAndOverallRatings) {
    const auto& rosters = initial_roster_templates();
    std::array<double, 12> grades{};
    std::array<double, 10> ovr_by_decade{};
    std::array<double, 10> players_by_decade{};
    std::array<double, 4> ovr_by_class{};
    std::array<double, 4> players_by_class{};
    double players = 0;
    for (const RosterTemplate& roster : rosters) {
        for (const TemplatePlayer& p : roster.players) {
            std::vector<std::int32_t> whole;
            for (const std::int32_t tenths : p.ratings) whole.push_back(whole_points(tenths));
            const double ovr = overall_rating(p.position, whole);
            ++grades[enum_index(p.potential)];
            ovr_by_decade[roster.prestige / 10] += ovr;
            ++players_by_decade[roster.prestige / 10];
            ovr_by_class[p.years] += ovr;
            ++players_by_class[p.years];
            ++players;
        }
    }
    // Percentages of all players, adding up to 100. With 1860 * 34 = 63240 players, the tolerance
    // of 0.05 lets a grade move by about 31 players.
    const std::array<double, 12> shares{2.2, 3.3, 5.4, 8.3, 12.3, 14.1, 14.8, 13.7, 10.7, 7.8, 4.8, 2.6};
    for (std::size_t g = 0; g < shares.size(); ++g) {
        EXPECT_NEAR(100.0 * grades[g] / players, shares[g], 0.05) << to_text(static_cast<Grade>(g));
    }
    EXPECT_NEAR(ovr_by_decade[1] / players_by_decade[1], 44.6, 0.25);
    EXPECT_NEAR(ovr_by_decade[9] / players_by_decade[9], 60.2, 0.25);
    // Starts at 2 because each step looks back at d - 1, and decade 0 has no players, so its mean
    // would be 0 / 0.
    for (std::size_t d = 2; d <= 9; ++d) {
        EXPECT_GT(ovr_by_decade[d] / players_by_decade[d], ovr_by_decade[d - 1] / players_by_decade[d - 1]) << d;
    }
    const std::array<double, 4> by_class{45.0, 48.0, 51.3, 54.3};
    for (std::size_t y = 0; y < 4; ++y) EXPECT_NEAR(ovr_by_class[y] / players_by_class[y], by_class[y], 0.15) << y;
}

}  // namespace
}  // namespace bt
