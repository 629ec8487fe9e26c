/*
 * Checks how three title chances are cut out of season projections and then paired, program by
 * program, with the opening values. The maps go through odds_rows, whose result feeds
 * write_odds_rows, so the second test covers both the join and the JSON text.
 */
#include "engine/preview/odds.hpp"

#include <gtest/gtest.h>

#include "engine/json/write.hpp"

namespace bt {
namespace {

TEST(ExtractOdds, CopiesTheThreeChances) {
    SeasonProjection p;
    p.conf_title = 0.125;
    p.field = 0.5;
    p.cws = 0.062;
    p.champion = 0.01;
    // OddsLine has no place for champion, so its 0.01 must vanish. A default projection still
    // yields an entry.
    const OddsMap odds = extract_odds({{4, p}, {-2, SeasonProjection{}}});
    EXPECT_EQ(odds, (OddsMap{{-2, OddsLine{}}, {4, OddsLine{0.125, 0.5, 0.062}}}));
}

TEST(OddsRows, TheCurrentLineInProgramOrderWithItsOpening) {
    // Ids are given as 9, -5, 3 and must come out as -5, 3, 9, with negative ids sorting first.
    const OddsMap now{{9, {0.1, 0.2, 0.3}}, {-5, {0.4, 0.5, 0.6}}, {3, {0.7, 0.8, 0.9}}};
    const OddsMap opening{{3, {0.5, 0.5, 0.5}}, {11, {1, 1, 1}}};  // 11 has no current line: no row
    const auto rows = odds_rows(now, opening);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0], (OddsRow{-5, {0.4, 0.5, 0.6}, std::nullopt}));
    EXPECT_EQ(rows[1], (OddsRow{3, {0.7, 0.8, 0.9}, OddsLine{0.5, 0.5, 0.5}}));
    EXPECT_EQ(rows[2].program_id, 9);
    EXPECT_EQ(json::write_text(write_odds_rows(rows)),
              "[{\"program_id\":-5,\"now\":{\"conf_title\":0.4,\"field\":0.5,\"cws\":0.6},\"opening\":null},"
              "{\"program_id\":3,\"now\":{\"conf_title\":0.7,\"field\":0.8,\"cws\":0.9},"
              "\"opening\":{\"conf_title\":0.5,\"field\":0.5,\"cws\":0.5}},"
              "{\"program_id\":9,\"now\":{\"conf_title\":0.1,\"field\":0.2,\"cws\":0.3},\"opening\":null}]");
    EXPECT_TRUE(odds_rows({}, opening).empty());
}

}  // namespace
}  // namespace bt
