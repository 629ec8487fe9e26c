/*
 * Fixes the stored form of a game: the line score, the texts for decisions and entries, fielding
 * values in whole thousandths, and the plays as JSON. Texts are compared character for character,
 * so key order and the absence of spaces are part of the format.
 */
#include "engine/sim/game/stored.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json/write.hpp"

namespace bt::sim {
namespace {

TEST(StoredGame, LineScoreText) {
    EXPECT_EQ(linescore_text({0, 1, 0}, {2, 0}), "0,1,0|2,0");
    EXPECT_EQ(linescore_text({}, {}), "|");
    // Innings can reach two or three digits, so the commas are needed to tell them apart.
    EXPECT_EQ(linescore_text({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255}),
              "0,0,0,0,0,0,0,0,0,0,12|0,0,0,0,0,0,0,0,0,0,255");
}

TEST(StoredGame, DecisionAndEntryTexts) {
    EXPECT_EQ(decision_letter(Decision::W), "W");
    EXPECT_EQ(decision_letter(Decision::L), "L");
    EXPECT_EQ(decision_letter(Decision::S), "S");
    // No decision yields an empty optional, not an empty string; a lineup starter's entry does the
    // same.
    EXPECT_FALSE(decision_letter(Decision::None));
    EXPECT_EQ(entered_text(Entry::PinchHitter), "pinch_hitter");
    EXPECT_EQ(entered_text(Entry::PinchRunner), "pinch_runner");
    EXPECT_EQ(entered_text(Entry::Defense), "defense");
    EXPECT_FALSE(entered_text(Entry::Lineup));
}

TEST(StoredGame, FieldingThousandths) {
    // 12.5 goes to 13 and -12.5 to -13: halves round away from zero, not to the even number.
    EXPECT_EQ(thousandths(0.0125), 13);
    EXPECT_EQ(thousandths(-0.0125), -13);
    EXPECT_EQ(thousandths(-0.26), -260);
    // NaN becomes 0 and values out of range stop at the integer limits, since converting such
    // doubles directly is undefined in C++.
    EXPECT_EQ(thousandths(std::nan("")), 0);
    EXPECT_EQ(thousandths(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(thousandths(-std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::min());
}

TEST(StoredGame, PlaysAreACompactArray) {
    // Fields left unset show their defaults in the text: first inning, top half, no outs or runs,
    // and a zone written as null.
    Play walk;
    walk.moves = {{4, 0, 1}};
    walk.batter = 4;
    walk.pitcher = 150;
    walk.event = PlayKind::Walk;
    walk.pitches = 5;
    walk.bases = 1;
    Play steal;
    steal.moves = {{4, 1, 2}};
    steal.batter = 4;
    steal.pitcher = 150;
    steal.event = PlayKind::StolenBase;
    steal.bases = 2;
    const std::vector<Play> plays{walk, steal};
    EXPECT_EQ(json::write_text(write_plays(plays)),
              R"([{"inning":1,"top":true,"batter":4,"pitcher":150,"event":"walk","outs":0,"runs":0,"bases":1,)"
              R"("pitches":5,"zone":null,"moves":[{"player":4,"from":0,"to":1}]},)"
              R"({"inning":1,"top":true,"batter":4,"pitcher":150,"event":"stolen_base","outs":0,"runs":0,"bases":2,)"
              R"("pitches":0,"zone":null,"moves":[{"player":4,"from":1,"to":2}]}])");
    EXPECT_EQ(json::write_text(write_plays({})), "[]");
}

}  // namespace
}  // namespace bt::sim
