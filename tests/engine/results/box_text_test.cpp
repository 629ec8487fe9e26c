/*
 * Checks the two text helpers for box scores: splitting a stored linescore into away and home
 * innings, and shortening a player's name to an initial and last name.
 */
#include "engine/results/box_text.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace bt {
namespace {

using Innings = std::vector<std::uint32_t>;

TEST(ParseLinescore, RowsAndPieces) {
    struct Case {
        const char* text;
        Innings away;
        Innings home;
    };
    // Pieces that do not parse are dropped, not read as zero, so later innings move up. A leading
    // plus is accepted; a minus, a leading space, a lone sign and 4294967296, one past the 32-bit
    // maximum, are not. A third row is ignored.
    const Case cases[] = {
        {"0,2,0|1,0", {0, 2, 0}, {1, 0}},
        {"3,1", {3, 1}, {}},
        {"", {}, {}},
        {"|", {}, {}},
        {"1|2|3", {1}, {2}},
        {"1,x,2|,-1,+4, 5,4294967295,4294967296", {1, 2}, {4, 4294967295U}},
        {"+,00,7", {0, 7}, {}},
    };
    for (const Case& c : cases) {
        const auto innings = parse_linescore(c.text);
        EXPECT_EQ(innings[0], c.away) << c.text;
        EXPECT_EQ(innings[1], c.home) << c.text;
    }
}

TEST(BoxShortName, FirstCharacterOfTheFirstName) {
    struct Case {
        const char* first;
        const char* last;
        const char* name;
    };
    // The accented initial takes more than one byte in UTF-8, so cutting a single byte would break
    // it. An empty first name leaves a space in the initial's place.
    const Case cases[] = {
        {"John", "Smith", "J. Smith"},
        {"Élodie", "Marsh", "É. Marsh"},
        {"", "Nobody", " . Nobody"},
        {"Ann", "", "A. "},
    };
    for (const Case& c : cases) EXPECT_EQ(box_short_name(c.first, c.last), c.name) << c.first;
}

}  // namespace
}  // namespace bt
