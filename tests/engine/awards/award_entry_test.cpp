/*
 * Checks the text an award entry shows and the JSON it is written as. The award kind, the slot and
 * the listed position together decide whether a player gets a batting, a pitching or a fielding
 * line, and a set of six value and label pairs goes with each. Rates with nothing to divide by
 * show as dashes, and values that round to zero lose their minus sign. The expected strings are
 * exact, so rounding, label order and key order are all part of what is held fixed.
 */
#include "engine/awards/award_entry.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/json/write.hpp"

namespace bt {
namespace {

TEST(AwardEntryText, ClassLabelsFromTheHighSchoolClass) {
    // The label follows from the season less the high school class: 1 is FR, 2 SO, 3 JR and 4 SR.
    // Zero, negative and larger differences give dashes, and so must the extreme values, whose
    // plain difference would overflow.
    const struct {
        std::int64_t hs_class;
        const char* label;
    } cases[] = {{2029, "FR"},
                 {2028, "SO"},
                 {2027, "JR"},
                 {2026, "SR"},
                 {2025, "--"},
                 {2030, "--"},
                 {2031, "--"},
                 {std::numeric_limits<std::int64_t>::min(), "--"},
                 {std::numeric_limits<std::int64_t>::max(), "--"}};
    for (const auto& c : cases) EXPECT_EQ(award_class_label(2030, c.hs_class), c.label) << c.hs_class;
}

TEST(AwardEntryText, FaceKeyJoinsIdNameAndHometown) {
    // The key is exact text, so a change in how the name or the hometown is put together changes
    // the key as well.
    EXPECT_EQ(face_key(42, player_display_name("Cal", "Ruiz"), hometown_text("Dalby", "TX")), "42|Cal Ruiz|Dalby, TX");
}

TEST(AwardEntryText, HitterLineAndExtras) {
    // The counts agree with each other: 190 + 22 + 5 + 3 = 220 plate appearances. The average is
    // 62 of 190, or .326.
    BattingLine b;
    b.g = 50;
    b.pa = 220;
    b.ab = 190;
    b.h = 62;
    b.doubles = 12;
    b.triples = 2;
    b.hr = 9;
    b.rbi = 41;
    b.bb = 22;
    b.hbp = 5;
    b.sf = 3;
    b.sb = 7;
    EXPECT_EQ(format_award_stat_line(false, b, {}), ".326, 9 HR, 41 RBI");
    const ExtraStats extras = build_award_extra_stats(false, b, {}, 2.345);
    // OBP 89 of 220; SLG 62 + 12 + 4 + 27 = 105 bases in 190.
    EXPECT_EQ(extras,
              (ExtraStats{{{".405", "OBP"}, {".553", "SLG"}, {"2.3", "WAR"}, {"50", "G"}, {"62", "H"}, {"7", "SB"}}}));

    // Four walks and no at-bat: the average has no denominator and shows dashes, while on-base is
    // 4 of 4.
    BattingLine walks;
    walks.pa = 4;
    walks.bb = 4;
    EXPECT_EQ(format_award_stat_line(false, walks, {}), "---, 0 HR, 0 RBI");
    EXPECT_EQ(build_award_extra_stats(false, walks, {}, -0.04)[0].value, "1.000");
    EXPECT_EQ(build_award_extra_stats(false, walks, {}, -0.04)[2].value, "0.0");  // no "-0.0"
    // -0.06 rounds to -0.1 and keeps its sign; the sign goes only when the rounded value is zero.
    EXPECT_EQ(build_award_extra_stats(false, walks, {}, -0.06)[2].value, "-0.1");

    // Sums of 32-bit counts are taken in 64 bits: OBP of an enormous line is still a rate of 1.
    BattingLine huge;
    huge.h = huge.ab = huge.bb = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(build_award_extra_stats(false, huge, {}, 0.0)[0].value, "1.000");
}

TEST(AwardEntryText, PitcherLinesAndExtras) {
    // With 250 outs, ERA is 25 x 27 / 250 = 2.70, WHIP is (70 + 21) x 3 / 250 = 1.09 and K/9 is 98
    // x 27 / 250 = 10.58. Innings print as whole innings and leftover outs: 250 is 83 x 3 + 1, so
    // 83.1.
    PitchingLine p;
    p.g = 15;
    p.gs = 14;
    p.w = 9;
    p.l = 3;
    p.sv = 0;
    p.outs = 250;
    p.h = 70;
    p.er = 25;
    p.bb = 21;
    p.so = 98;
    EXPECT_EQ(format_award_stat_line(true, {}, p), "9-3, 2.70 ERA, 98 SO");
    EXPECT_EQ(
        build_award_extra_stats(true, {}, p, 5.0),
        (ExtraStats{{{"83.1", "IP"}, {"1.09", "WHIP"}, {"10.58", "K/9"}, {"15", "G"}, {"14", "GS"}, {"21", "BB"}}}));

    // Saves replace the won-lost record when they outnumber the wins, here 12 against 3. ERA is 5
    // x 27 / 90 = 1.50.
    PitchingLine closer;
    closer.w = 3;
    closer.sv = 12;
    closer.outs = 90;
    closer.er = 5;
    closer.so = 40;
    EXPECT_EQ(format_award_stat_line(true, {}, closer), "12 SV, 1.50 ERA, 40 SO");
    closer.sv = 3;  // saves equal to wins: the won-lost line
    EXPECT_EQ(format_award_stat_line(true, {}, closer), "3-0, 1.50 ERA, 40 SO");

    // Without an out the three rates have no denominator and show dashes, but innings are a count
    // and show 0.0.
    const PitchingLine unused;
    EXPECT_EQ(format_award_stat_line(true, {}, unused), "0-0, --- ERA, 0 SO");
    const ExtraStats none = build_award_extra_stats(true, {}, unused, 0.0);
    EXPECT_EQ(none[0].value, "0.0");
    EXPECT_EQ(none[1].value, "---");
    EXPECT_EQ(none[2].value, "---");
}

// `fld` and `oaa` fill the values above the league. The other counts are fixed at 150 plays made
// in 155 chances, so one line or a sum of several gives the same .968 fielding percentage.
FieldingLine fielding(Position position, std::int64_t year, std::int64_t program_id, double fld, double oaa) {
    FieldingLine l;
    l.position = position;
    l.year = year;
    l.program_id = program_id;
    l.g = 30;
    l.outs = 400;
    l.po = 60;
    l.a = 90;
    l.e = 5;
    l.fld = 100.0;  // raw values are not what a gold glove shows
    l.oaa = 100.0;
    l.fld_above_league = fld;
    l.oaa_above_league = oaa;
    return l;
}

TEST(AwardEntryText, GoldGloveLinesSumTheSlotsLinesAgainstTheLeague) {
    // The first two lines match; each of the others differs from them in one thing, the year, the
    // program or the position. The sums are 2.5 + 1.0 = 3.5 and 1.25 - 3.0 = -1.75, shown as -1.8,
    // and 800 outs make 266.2 innings.
    const std::vector<FieldingLine> lines = {
        fielding(Position::SS, 2030, 7, 2.5, 1.25), fielding(Position::SS, 2030, 7, 1.0, -3.0),
        fielding(Position::SS, 2031, 7, 9.0, 9.0), fielding(Position::SS, 2030, 8, 9.0, 9.0),
        fielding(Position::SecondBase, 2030, 7, 9.0, 9.0)};
    const std::vector<FieldingLine> selected = select_slot_fielding_lines(lines, 2030, 7, "SS");
    ASSERT_EQ(selected.size(), 2U);
    const AwardStats stats = build_fielding_extra_stats(selected, 3.06);
    EXPECT_EQ(stats.line, "+3.5 Fld, -1.8 OAA, .968 FPCT");
    EXPECT_EQ(stats.extras,
              (ExtraStats{{{"266.2", "Inn"}, {"60", "G"}, {"3.1", "WAR"}, {"120", "PO"}, {"180", "A"}, {"10", "E"}}}));

    EXPECT_TRUE(select_slot_fielding_lines(lines, 2030, 7, "OF").empty());  // no line is at OF
    // -0.04 rounds to zero and takes a plus sign, as an exact zero does.
    const FieldingLine zero[] = {fielding(Position::C, 2030, 7, -0.04, 0.0)};
    EXPECT_EQ(build_fielding_extra_stats(zero, 0.0).line, "+0.0 Fld, +0.0 OAA, .968 FPCT");
    // No lines means no chances, so the percentage shows dashes while the sums stay at zero.
    EXPECT_EQ(build_fielding_extra_stats({}, 0.0).line, "+0.0 Fld, +0.0 OAA, --- FPCT");
}

TEST(AwardEntryText, WhatAnEntryShows) {
    BattingLine b;
    b.ab = 4;
    b.h = 1;
    PitchingLine p;
    p.w = 2;
    const std::vector<FieldingLine> lines = {fielding(Position::CF, 2030, 7, 1.0, 1.0)};
    // The batter, pitcher and fielding data stay the same in each call, and each would print a
    // different line. The text that comes back therefore shows which of the three was chosen for
    // the kind, slot and listed position.
    const auto stats = [&](AwardKind kind, std::optional<std::string> slot, Position listed) {
        return award_entry_stats(kind, slot, listed, b, p, lines, 2030, 7, 1.0).line;
    };
    // A gold glove shows fielding only when it has a slot to select lines by; without one the
    // entry falls back to the line for the listed position.
    EXPECT_EQ(stats(AwardKind::GoldGlove, "CF", Position::CF), "+1.0 Fld, +1.0 OAA, .968 FPCT");
    EXPECT_EQ(stats(AwardKind::GoldGlove, std::nullopt, Position::CF), ".250, 0 HR, 0 RBI");  // no slot
    EXPECT_EQ(stats(AwardKind::AllAmerican, "SP", Position::SP), "2-0, --- ERA, 0 SO");
    EXPECT_EQ(stats(AwardKind::PitcherOfYear, std::nullopt, Position::RP), "2-0, --- ERA, 0 SO");
    EXPECT_EQ(stats(AwardKind::SilverSlugger, "OF", Position::CF), ".250, 0 HR, 0 RBI");
}

TEST(AwardEntryText, EntriesWriteTheirKeysInOrder) {
    AwardEntry e;
    e.year = 2031;
    e.kind = AwardKind::AllAmerican;
    e.team = 2;
    e.slot = "OF";
    e.player_id = 42;
    e.name = "Cal Ruiz";
    e.position = Position::CF;
    e.class_label = "JR";
    e.program_id = 7;
    e.school = "Dalby State";
    e.nickname = "Owls";
    e.colors = {"#112233", "#ffeedd"};
    e.line = ".326, 9 HR, 41 RBI";
    e.face_key = "42|Cal Ruiz|Dalby, TX";
    e.extra_stats = {{{".405", "OBP"}, {".553", "SLG"}, {"2.3", "WAR"}, {"50", "G"}, {"62", "H"}, {"7", "SB"}}};
    // The copy differs only in kind, conference, team and slot, so the two objects show both the
    // null and the filled form of the conference and slot keys.
    AwardEntry conference = e;
    conference.kind = AwardKind::AllConference;
    conference.conference_id = 3;
    conference.conference = "MVC";
    conference.team = 1;
    conference.slot = std::nullopt;

    const AwardEntry entries[] = {e, conference};
    // Comparing the whole text fixes the order of the keys too. Missing values are written as null
    // rather than left out.
    EXPECT_EQ(json::write_text(write_award_entries(entries)),
              R"([{"year":2031,"kind":"all_american","conference_id":null,"conference":null,"team":2,"slot":"OF",)"
              R"("player_id":42,"name":"Cal Ruiz","position":"CF","class":"JR","program_id":7,"school":"Dalby State",)"
              R"("nickname":"Owls","colors":{"primary":"#112233","secondary":"#ffeedd"},"line":".326, 9 HR, 41 RBI",)"
              R"("face_key":"42|Cal Ruiz|Dalby, TX","extra_stats":[[".405","OBP"],[".553","SLG"],["2.3","WAR"],)"
              R"(["50","G"],["62","H"],["7","SB"]]},)"
              R"({"year":2031,"kind":"all_conference","conference_id":3,"conference":"MVC","team":1,"slot":null,)"
              R"("player_id":42,"name":"Cal Ruiz","position":"CF","class":"JR","program_id":7,"school":"Dalby State",)"
              R"("nickname":"Owls","colors":{"primary":"#112233","secondary":"#ffeedd"},"line":".326, 9 HR, 41 RBI",)"
              R"("face_key":"42|Cal Ruiz|Dalby, TX","extra_stats":[[".405","OBP"],[".553","SLG"],["2.3","WAR"],)"
              R"(["50","G"],["62","H"],["7","SB"]]}])");
    EXPECT_EQ(json::write_text(write_award_entries({})), "[]");
}

}  // namespace
}  // namespace bt
