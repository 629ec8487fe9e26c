/*
 * Pins the stored text of a live game: the two sides and the list of the user's actions.
 * tired_sides builds the data, which goes out through write_sides and back through parse_sides;
 * actions go in through parse_actions and out through write_action_list, so texts that differ in
 * layout end up in one written form. The last test runs both parsers in one call, sides first, and
 * compares the start of the error, so a case on actions needs good sides.
 */
#include "app/gameday/live_records.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/json/write.hpp"
#include "engine/sim/model_json.hpp"
#include "support/app_error.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace bt {
namespace {

// Two generated sides whose hitters play below full condition, so their ratings carry long fractions.
GameSides tired_sides() {
    GameSides sides{test::sample_side(5, 100), test::sample_side(5, 200)};
    for (sim::Side& side : sides) {
        // Each side's conditions start again at 71 and rise by one per hitter, which gives the
        // damaged-text test a known condition of 71 to replace.
        std::uint8_t condition = 71;
        for (sim::LineupEntry& entry : side.lineup) {
            entry.hitter.condition = condition++;
            for (double& r : entry.hitter.ratings) r = std::round(r * 10) / 10 - (100 - entry.hitter.condition) * 0.12;
        }
    }
    // 55.3 less 7 * 0.12 is 54.46 on paper, but the double lands just below it and needs 17 digits
    // to come back exactly, so a writer that rounds would fail the text search.
    sides[0].lineup[0].hitter.ratings[0] = 553 / 10.0 - (100 - 93) * 0.12;  // 54.459999999999994
    return sides;
}

std::string prefix_of(const std::string& text, const std::string& prefix) { return text.substr(0, prefix.size()); }

TEST(LiveRecords, SidesRoundTripEveryDoubleExactly) {
    const GameSides sides = tired_sides();
    const std::string text = write_sides(sides);
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_NE(text.find("54.459999999999994"), std::string::npos);
    const GameSides back = parse_sides(text);
    EXPECT_EQ(back, sides);
    EXPECT_EQ(write_sides(back), text);
}

TEST(LiveRecords, ActionsAreWrittenCanonicallyWhateverTheKeyOrderRead) {
    // The keys come in mixed order with a space after one comma, and the staff action carries an
    // id that the written form drops.
    const std::string stored = R"([{"id":151,"kind":"pitcher"}, {"kind":"staff","id":3},{"call":"walk","kind":"call"},)"
                               R"({"b":2,"a":1,"kind":"switch"},{"id":11,"base":0,"kind":"pinch_run"}])";
    const auto actions = parse_actions(stored);
    ASSERT_EQ(actions.size(), 5U);
    EXPECT_EQ(write_action_list(actions),
              R"([{"kind":"pitcher","id":151},{"kind":"staff"},{"kind":"call","call":"walk"},)"
              R"({"kind":"switch","a":1,"b":2},{"kind":"pinch_run","base":0,"id":11}])");
    EXPECT_TRUE(parse_actions(" [ ] ").empty());
    EXPECT_EQ(write_action_list({}), "[]");
}

TEST(LiveRecords, DamagedTextsAreRefusedAsADamagedSave) {
    const GameSides sides = tired_sides();
    const std::string good = write_sides(sides);
    const std::string away = json::write_text(sim::write_side(sides[0]));
    const std::string home = json::write_text(sim::write_side(sides[1]));
    GameSides short_lineup = sides;
    short_lineup[1].lineup.pop_back();
    std::string no_starter = good;
    no_starter.replace(no_starter.find("\"starter\""), 9, "\"starts\"");
    std::string condition = good;
    // 256 is the first value past an unsigned 8-bit integer. The 14 characters replaced are the
    // key with its quotes, the colon and the two digits.
    condition.replace(condition.find("\"condition\":71"), 14, "\"condition\":256");
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');

    struct Case {
        std::string sides;
        std::string actions;
        std::string error;
    };
    const Case cases[] = {
        {"[" + away + "]", "[]", "save file is damaged: invalid length 1, expected an array of length 2"},
        {"[" + away + "," + home + "," + away + "]", "[]", "save file is damaged: trailing characters"},
        {no_starter, "[]", "save file is damaged: missing field `starter` at line 1 column"},
        {condition, "[]", "save file is damaged: invalid value: integer `256`, expected u8"},
        {write_sides(short_lineup), "[]", "save file is damaged: a lineup of 8 hitters, expected 9"},
        {deep, "[]", "save file is damaged: nesting deeper than 16 levels at line 1 column 17"},
        {good + "x", "[]", "save file is damaged: "},
        {good, "", "save file is damaged: "},
        {good, R"([{"kind":"pinch_run","id":4}])", "save file is damaged: missing field `base`"},
        {good, "[" + std::string(40, '{') + "]", "save file is damaged: nesting deeper than 16 levels"},
    };
    for (const Case& c : cases) {
        const std::string error = test::error_text([&] {
            parse_sides(c.sides);
            parse_actions(c.actions);
        });
        // Just the start is compared, since some expected texts stop before a column number or the
        // rest of the parser's wording.
        EXPECT_EQ(prefix_of(error, c.error), c.error) << error;
    }
}

}  // namespace
}  // namespace bt
