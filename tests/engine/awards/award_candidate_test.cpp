/*
 * Checks how a season row and its fielding lines become an award candidate, and how the
 * candidates' counts are summed into league baselines. The position comes first from whether the
 * player is listed as a pitcher, then from his starts or his games in the field. Only the lines of
 * the row's program and the asked year are used for that and carried along. Several cases sit at
 * the limits of the integer types, where a plain sum or difference would wrap or overflow.
 */
#include "engine/awards/award_candidate.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/engine/awards/award_fixtures.hpp"

namespace bt {
namespace {

// The defaults match the program and year that the candidate test asks for, so a line counts there
// unless it says otherwise. Outs are 27 a game, nine full innings.
FieldingLine line(Position position, std::uint32_t games, std::int64_t program_id = 7, std::int64_t year = 2030) {
    FieldingLine l;
    l.position = position;
    l.program_id = program_id;
    l.year = year;
    l.g = games;
    l.outs = games * 27;
    return l;
}

TEST(AwardPosition, PitchersByStartsOthersByGamesAtAPosition) {
    const auto pitching = [](std::uint32_t g, std::uint32_t gs) {
        PitchingCounts p;
        p.g = g;
        p.gs = gs;
        return p;
    };
    // A pitcher is a starter when twice his starts reach his games: 5 starts in 10 games give 10
    // against 10, SP, while 5 in 11 give 10 against 11, RP. No games at all would pass as 0
    // against 0, so that case is decided apart. Doubling the 32-bit maximum in 32 bits would give
    // one less than the maximum and wrongly make him a reliever.
    const struct {
        Position listed;
        PitchingCounts pitching;
        std::vector<FieldingLine> lines;
        Position award;
        const char* what;
    } cases[] = {
        {Position::SP, pitching(10, 5), {}, Position::SP, "half his games started"},
        {Position::SP, pitching(11, 5), {}, Position::RP, "under half"},
        {Position::RP, pitching(10, 5), {}, Position::SP, "a listed reliever who started half"},
        {Position::SP, pitching(0, 0), {}, Position::RP, "no appearance"},
        {Position::SP,
         pitching(std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::uint32_t>::max()),
         {},
         Position::SP,
         "2 x starts past 32 bits"},
        {Position::SS,
         {},
         {line(Position::SS, 20), line(Position::SecondBase, 20)},
         Position::SecondBase,
         "equal games: the earlier position"},
        {Position::SS, {}, {line(Position::CF, 30), line(Position::LF, 12)}, Position::CF, "most games"},
        {Position::DH, {}, {}, Position::DH, "no fielding lines: listed"},
        {Position::SP, pitching(10, 10), {line(Position::FirstBase, 40)}, Position::SP, "a pitcher ignores fielding"},
    };
    for (const auto& c : cases) EXPECT_EQ(award_position(c.listed, c.pitching, c.lines), c.award) << c.what;
}

TEST(AwardCandidate, MadeFromTheSeasonRowAndItsProgramsLines) {
    AwardSeasonRow row;
    row.player_id = 3;
    row.program_id = 7;
    row.conference_id = 2;
    row.hs_class = 2029;
    row.listed = Position::C;
    row.batting.pa = 150;
    row.pitching = {4, 1, 9, 5, 4, 2, 3, 1, 8};  // hr, bb, hbp and so are not carried

    // The first base line is another program's and the shortstop line another year's. Both have
    // more games than the 20 in left field, so letting either through would change the position as
    // well as the number of lines kept.
    const std::vector<FieldingLine> lines = {line(Position::FirstBase, 30, 8), line(Position::LF, 20, 7),
                                             line(Position::C, 12, 7), line(Position::SS, 50, 7, 2029)};
    const AwardCandidate c = make_award_candidate(row, 2030, lines);
    EXPECT_EQ(c.player_id, 3);
    EXPECT_EQ(c.program_id, 7);
    EXPECT_EQ(c.conference_id, 2);
    EXPECT_EQ(c.position, Position::LF);  // the other program's and the other year's lines do not count
    EXPECT_TRUE(c.freshman);
    ASSERT_EQ(c.fielding.size(), 2U);
    // The lines kept stay in the order they came in.
    EXPECT_EQ(c.fielding[0].position, Position::LF);
    EXPECT_EQ(c.fielding[1].position, Position::C);
    EXPECT_EQ(c.pitching.outs, 9U);
    EXPECT_EQ(c.pitching.er, 4U);
    EXPECT_EQ(c.pitching.hr + c.pitching.bb + c.pitching.hbp + c.pitching.so, 0U);

    // A freshman finished high school the year before the season: 2029 for 2030. The two extreme
    // values must come out false without the comparison overflowing.
    const struct {
        std::int64_t hs_class;
        bool freshman;
    } classes[] = {{2029, true},
                   {2028, false},
                   {2030, false},
                   {std::numeric_limits<std::int64_t>::min(), false},
                   {std::numeric_limits<std::int64_t>::max(), false}};
    for (const auto& k : classes) {
        row.hs_class = k.hs_class;
        EXPECT_EQ(make_award_candidate(row, 2030, {}).freshman, k.freshman) << k.hs_class;
    }
}

TEST(AwardBaselines, LeagueSumsStopAtTheCeilingRatherThanWrap) {
    using testing::hitter;
    // Wrapped, the plate appearances would sum to 1 and the league would score 1.7 runs per PA.
    const std::vector<AwardCandidate> candidates = {
        hitter(1, Position::C, 0, 1, std::numeric_limits<std::uint32_t>::max()), hitter(2, Position::C, 2, 1, 2)};
    // Held at the ceiling, the sum spreads 2 hits over some 4.29 billion plate appearances, nearly
    // all of them outs, so the run rate falls below zero.
    EXPECT_LT(award_baselines(candidates).runs_per_pa, 0.0);
}

}  // namespace
}  // namespace bt
