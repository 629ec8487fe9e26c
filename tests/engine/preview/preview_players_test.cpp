/*
 * Checks the player side of the preview: last season's lines as text, the share of WAR that
 * returns, departures, newcomers, lineup, staff and breakouts. Batting and pitching seasons are
 * first merged into SeasonLines, keyed by player id, and the later steps join that map with the
 * roster. The shared kRoster and view() contain ids on both sides of those joins, so the fallbacks
 * for unknown players are exercised too. The last test fixes the JSON keys.
 */
#include "engine/preview/preview_players.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "engine/json/write.hpp"

namespace bt {
namespace {

// Takes hits before at-bats, all as the same integer type, so swapped arguments would compile
// unnoticed.
BattingLine batting(std::uint32_t h, std::uint32_t ab, std::uint32_t hr, std::uint32_t rbi) {
    BattingLine line;
    line.h = h;
    line.ab = ab;
    line.hr = hr;
    line.rbi = rbi;
    return line;
}

PitchingLine pitching(std::uint32_t er, std::uint32_t outs, std::uint32_t sv, std::uint32_t so) {
    PitchingLine line;
    line.er = er;
    line.outs = outs;
    line.sv = sv;
    line.so = so;
    return line;
}

TEST(LineTexts, BattingAndPitching) {
    // 78 hits in 250 at-bats is exactly .312. An average below one drops its leading zero, while a
    // perfect 3 for 3 keeps the digit as 1.000.
    EXPECT_EQ(batting_line_text(batting(78, 250, 14, 52)), ".312 \u00b7 14 HR \u00b7 52 RBI");
    // No at-bats must give .000 and not a division by zero; the pitching case with no outs does
    // the same with 0.00.
    EXPECT_EQ(batting_line_text(batting(0, 0, 0, 0)), ".000 \u00b7 0 HR \u00b7 0 RBI");
    EXPECT_EQ(batting_line_text(batting(3, 3, 1, 2)), "1.000 \u00b7 1 HR \u00b7 2 RBI");

    // ERA is 27 times earned runs over outs: 27 * 20 / 20 = 27.00. The digit after the point in IP
    // counts outs, so 20 outs are six innings and two outs, written 6.2.
    EXPECT_EQ(pitching_line_text(pitching(20, 20, 0, 17)), "27.00 ERA \u00b7 6.2 IP \u00b7 17 SO");
    EXPECT_EQ(pitching_line_text(pitching(0, 0, 0, 0)), "0.00 ERA \u00b7 0.0 IP \u00b7 0 SO");
    // Five saves are enough for the line to end in saves. With four, the next case falls back to
    // strikeouts.
    EXPECT_EQ(pitching_line_text(pitching(9, 81, 5, 30)), "3.00 ERA \u00b7 27.0 IP \u00b7 5 SV");
    EXPECT_EQ(pitching_line_text(pitching(9, 81, 4, 30)), "3.00 ERA \u00b7 27.0 IP \u00b7 30 SO");
}

// Ids 10 to 13 are the players on hand now; the tests use other ids for players who left or are
// unknown. The classes matter as well, since FR and IN count as new.
const std::vector<PreviewRosterPlayer> kRoster{
    {10, "Al Ames", Position::SS, "SO"},
    {11, "Bo Bell", Position::SP, "FR"},
    {12, "Cy Cole", Position::C, "IN"},
    {13, "Di Dunn", Position::RP, "SR"},
};

TEST(SeasonLines, ATwoWayPlayerKeepsHisPitching) {
    // Player 20 has both kinds of season. His pitching entry replaces the batting one, so his WAR
    // becomes 2.0 and not the sum 2.5.
    const std::vector<BattingSeason> b{{10, batting(30, 100, 2, 9), 1.25}, {20, batting(1, 4, 0, 0), 0.5}};
    const std::vector<PitchingSeason> p{{20, pitching(9, 81, 0, 30), 2.0}};
    const SeasonLines lines = last_season_lines(b, p);
    EXPECT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines.at(10).war, 1.25);
    EXPECT_EQ(lines.at(20), (SeasonLine{"3.00 ERA \u00b7 27.0 IP \u00b7 30 SO", 2.0}));
}

TEST(WarReturning, ShareOfLastSeasonsWarOnTheRosterNow) {
    // The share is the roster's WAR over the total, and the total must be above 0.5 to be worth a
    // share. With 3.0 kept and 1.0 gone it is 3 / 4. With -1.0 gone the raw value is 3 / 2, held
    // to 1, and -1 / 1 is held to 0.
    const struct {
        std::vector<std::pair<std::int64_t, double>> wars;  // players 10-13 are on the roster
        std::optional<double> share;
    } cases[] = {
        {{{10, 0.25}, {20, 0.25}}, std::nullopt},  // a total of exactly 0.5
        {{{10, 0.51}}, 1.0},
        {{{10, 3.0}, {20, 1.0}}, 0.75},
        {{{10, 3.0}, {20, -1.0}}, 1.0},  // the departed cost value: never above 1
        {{{10, -1.0}, {20, 2.0}}, 0.0},  // never below 0
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        SeasonLines lines;
        for (const auto& [id, war] : c.wars) lines[id] = SeasonLine{"", war};
        EXPECT_EQ(war_returning(lines, kRoster), c.share);
    }
}

TEST(Departures, MostWarFirstWithLastSeasonsClass) {
    SeasonLines lines{{10, {"a", 1.0}}, {20, {"b", -0.5}}, {21, {"c", 2.5}}, {22, {"d", 2.5}}, {23, {"e", 0.0}}};
    // The departed are the ids that have a line but no place on the roster, in ascending order.
    // Player 10 is still there and is left out.
    EXPECT_EQ(departed_player_ids(lines, kRoster), (std::vector<std::int64_t>{20, 21, 22, 23}));

    // Player 22 is listed before 21 although both have 2.5 WAR, so the expected order below shows
    // that ties go to the smaller id and not to input order.
    const std::vector<DepartedPlayer> departed{{20, "Ed Eck", Position::LF, 2027, 55},
                                               {22, "Fa Fry", Position::SP, 2025, 61},
                                               {21, "Gu Gil", Position::C, 2020, 48},
                                               {23, "Ha Hu", Position::RP, 2029, 40}};
    // The class is that of the season before 2030. High school year 2027 gives 2029 - 2027 = 2, a
    // sophomore; a result of 0 or 9 is outside the four classes and shows as dashes.
    const auto rows = departure_rows(departed, lines, 2030);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0], (PreviewPlayerRow{21, "Gu Gil", Position::C, "--", 48, "c", 2.5}));  // graduated long ago
    EXPECT_EQ(rows[1].id, 22);
    EXPECT_EQ(rows[1].class_label, "SR");  // out of high school in 2025: his fourth season was 2029
    EXPECT_EQ(rows[2].id, 23);
    EXPECT_EQ(rows[2].class_label, "--");  // hs 2029: incoming last season
    EXPECT_EQ(rows[3].id, 20);
    EXPECT_EQ(rows[3].class_label, "SO");
    // The smallest 64-bit year is an edge for the year arithmetic, since taking one from it
    // overflows a signed integer. The second call puts a player through it and expects the dashes.
    EXPECT_EQ(departure_rows({}, lines, std::numeric_limits<std::int64_t>::min()).size(), 0U);
    const std::vector<DepartedPlayer> oldest{{20, "Ed Eck", Position::LF, 0, 55}};
    EXPECT_EQ(departure_rows(oldest, lines, std::numeric_limits<std::int64_t>::min())[0].class_label, "--");
}

TEST(Newcomers, HighestOvrFirstThenId) {
    // Ids 30 and 29 are level at 45, so the smaller id goes first.
    const auto sorted = sort_newcomers({{30, "A", Position::C, 45, 3, "B"},
                                        {28, "B", Position::SS, 52, std::nullopt, "A-"},
                                        {29, "C", Position::SP, 45, 4, "C"}});
    EXPECT_EQ(sorted[0].id, 28);
    EXPECT_EQ(sorted[1].id, 29);
    EXPECT_EQ(sorted[2].id, 30);
    EXPECT_EQ(returning_count(kRoster), 2U);  // SO and SR; FR and IN are new
}

PreviewLineupSource view() {
    PreviewLineupSource v;
    // Player 99 is not on the roster, and Cy Cole bats as DH although he is listed as a catcher.
    v.order = {{10, Position::SS}, {12, Position::DH}, {99, Position::CF}};
    // Nine ratings per hitter, picked by the position he fills: shortstop takes the fourth, 43 for
    // player 10, and DH the last, 58 for player 12.
    v.hitters = {{10, {40, 41, 42, 43, 44, 45, 46, 47, 48}}, {12, {50, 51, 52, 53, 54, 55, 56, 57, 58}}};
    // After the id come a starter's rating and a reliever's rating. The tests expect 61 for player
    // 11 as a starter and 52 for player 13 as closer.
    v.pitchers = {{11, 61, 51}, {13, 62, 52}};
    v.rotation = {11, 77, 13};
    v.closer = 13;
    return v;
}

TEST(LineupAndStaff, SlotsWithOvrAtTheirPlaceAndLastSeasonsLine) {
    const SeasonLines lines{{10, {".280 \u00b7 5 HR \u00b7 30 RBI", 1.5}}};
    const auto lineup = preview_lineup(view(), kRoster, lines);
    ASSERT_EQ(lineup.size(), 3U);
    // The slot is the batting place counted from one. A player with a line gets its text and WAR
    // along with his details from the roster.
    EXPECT_EQ(lineup[0],
              (SlotEntry{"1", {10, "Al Ames", Position::SS, "SO", 43, ".280 \u00b7 5 HR \u00b7 30 RBI", 1.5}}));
    EXPECT_EQ(lineup[1], (SlotEntry{"2", {12, "Cy Cole", Position::DH, "IN", 58, "Did not play", std::nullopt}}));
    // An unknown id keeps its slot, so the later places do not shift. The name is empty, the class
    // is dashes and the rating is 0.
    EXPECT_EQ(lineup[2], (SlotEntry{"3", {99, "", Position::CF, "--", 0, "Did not play", std::nullopt}}));

    const auto staff = preview_staff(view(), kRoster, lines);
    ASSERT_EQ(staff.size(), 4U);  // three starters, no setup man, the closer
    // A freshman without a line reads "Freshman", while the IN player above reads "Did not play".
    EXPECT_EQ(staff[0], (SlotEntry{"Fri", {11, "Bo Bell", Position::SP, "FR", 61, "Freshman", std::nullopt}}));
    EXPECT_EQ(staff[1].slot, "Sat");
    EXPECT_EQ(staff[1].player.ovr, 0);  // not among the view's pitchers
    EXPECT_EQ(staff[2].slot, "Sun");
    // Di Dunn is also the third starter in view(). One pitcher can fill two slots, and as closer
    // he gets 52, not his starter's 62.
    EXPECT_EQ(staff[3], (SlotEntry{"CL", {13, "Di Dunn", Position::RP, "SR", 52, "Did not play", std::nullopt}}));

    PreviewLineupSource five = view();
    // Five starters for four starting slots: the fifth is dropped. The setup man, absent in
    // view(), now takes his place ahead of the closer.
    five.rotation = {11, 13, 11, 13, 11};
    five.setup = 11;
    const auto slots = preview_staff(five, kRoster, lines);
    std::vector<std::string> names;
    for (const SlotEntry& e : slots) names.push_back(e.slot);
    EXPECT_EQ(names, (std::vector<std::string>{"Fri", "Sat", "Sun", "Tue", "SU", "CL"}));
}

TEST(Breakouts, TheThreeLargestGains) {
    // The gains are 5, 8, 0, 5, 8 and -2. Players 10 and 40 lead with 8, and the last of the three
    // places goes to 11 over 13, though 13 comes first in the input.
    const std::vector<DevelopmentGain> gains{
        {13, 50, 55}, {10, 40, 48}, {12, 45, 45}, {11, 30, 35}, {40, 20, 28}, {9, 60, 58},
    };
    const auto rows = breakout_rows(gains, kRoster);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0], (BreakoutRow{10, "Al Ames", Position::SS, 40, 48}));
    EXPECT_EQ(rows[1], (BreakoutRow{40, "", Position::DH, 20, 28}));  // not on the roster
    EXPECT_EQ(rows[2].id, 11);                                        // equal gains of five: the smaller id
}

TEST(PreviewPlayersJson, KeysInOrder) {
    EXPECT_EQ(json::write_text(write_slot_entry(SlotEntry{"CL", {13, "Di Dunn", Position::RP, "SR", 52, "x", 0.5}})),
              "{\"slot\":\"CL\",\"player\":{\"id\":13,\"name\":\"Di Dunn\",\"position\":\"RP\",\"class\":\"SR\","
              "\"ovr\":52,\"line\":\"x\",\"war\":0.5}}");
    // Unknown stars are written as null, so the key is still present.
    EXPECT_EQ(json::write_text(write_newcomer_row({28, "B", Position::SS, 52, std::nullopt, "A-"})),
              "{\"id\":28,\"name\":\"B\",\"position\":\"SS\",\"ovr\":52,\"stars\":null,\"potential\":\"A-\"}");
    EXPECT_EQ(json::write_text(write_breakout_row({40, "", Position::DH, 20, 28})),
              "{\"id\":40,\"name\":\"\",\"position\":\"DH\",\"before\":20,\"after\":28}");
}

}  // namespace
}  // namespace bt
