/*
 * Tests the JSON form of the simulation's records in both directions. The write functions turn a
 * record into JSON with a fixed key order, and json::read turns parsed JSON back into a record or
 * throws ReadError. The sample builders supply values that are hard to carry through text, and the
 * round trips demand equality of both the record and its text. Reading is looser than writing
 * about key order and unknown keys, but strict about types, lengths and ranges.
 */
#include "engine/sim/model_json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/json/write.hpp"
#include "engine/sim/game_state.hpp"
#include "tests/support/rng_streams.hpp"

namespace bt::sim {
namespace {

Hitter sample_hitter() {
    Hitter h;
    h.id = 41;
    h.listed = Position::SS;
    h.bats = Hand::Switch;
    h.condition = 93;
    // A computed value whose shortest exact text is long. Written with fewer digits, it would read
    // back as a different double.
    const double lowered = 553 / 10.0 - (100 - 93) * 0.12;  // 54.459999999999994
    h.ratings = {55.3, 60.0, lowered, 20.0, 80.0, 48.0, 33.3, 71.2};
    return h;
}

// Builds a side that fills each list: nine lineup entries, a bullpen of two and a bench of one.
Side sample_side() {
    Side side;
    for (std::int64_t i = 0; i < 9; ++i) {
        Hitter h = sample_hitter();
        h.id = 100 + i;
        h.ratings[0] += i * 0.1;  // 55.3, 55.4, 55.5999999...: each must come back exactly
        // The position comes from the loop counter and differs from the hitter's own listed SS in
        // most entries, so mixing up the two would show.
        side.lineup.push_back({h, static_cast<Position>(i)});
    }
    side.starter.id = 7;
    side.starter.ratings = {61.5, 70.0, 44.4, 52.0, 38.9};
    side.starter.readiness.percent = 88;
    side.starter.readiness.pitches_7_days = 25;
    Pitcher closer;
    closer.id = 8;
    closer.listed = Position::RP;
    closer.throws = Hand::Left;
    closer.ratings = {30.0, 75.5, 60.1, 49.9, 50.0};
    // The values go by field order: percent, pitches in 7 days, consecutive days, pitched today,
    // start available, relief available, then the days until he can start and relieve.
    closer.readiness = {0, 100, 1, false, false, false, 4, 4};
    // The starter appears here a second time; the records are written as they are, with no check
    // for repeats.
    side.bullpen = {closer, side.starter};
    side.bench = {sample_hitter()};
    return side;
}

TEST(ModelJson, HitterAndReadinessWriteTheirKeysInOrder) {
    // Whole ratings keep their decimal point, as in 60.0, while integer fields such as condition
    // have none. The comparison is on text, so a changed key order fails too.
    EXPECT_EQ(json::write_text(write_hitter(sample_hitter())),
              R"({"id":41,"listed":"SS","bats":"S","ratings":[55.3,60.0,54.459999999999994,20.0,80.0,48.0,33.3,71.2],)"
              R"("condition":93})");
    EXPECT_EQ(json::write_text(write_readiness(Readiness{})),
              R"({"percent":100,"pitches_7_days":0,"consecutive_days":0,"pitched_today":false,)"
              R"("start_available":true,"relief_available":true,"start_ready_in":0,"relief_ready_in":0})");
}

TEST(ModelJson, ASideRoundTripsExactly) {
    const Side side = sample_side();
    const std::string text = json::write_text(write_side(side));
    // rfind with start 0 can only match at the beginning, which makes this a test for a prefix.
    EXPECT_EQ(text.rfind(R"({"lineup":[[{"id":100,)", 0), 0U);
    // A lineup entry is an array of hitter and position. This text can only match the position
    // closing an entry, since a listed SS is followed by the bats key.
    EXPECT_NE(text.find(R"(,"SS"],[{)"), std::string::npos);
    EXPECT_NE(text.find(R"(],"starter":{"id":7,"listed":"SP","throws":"R","ratings":[61.5,70.0,44.4,52.0,38.9],)"),
              std::string::npos);
    const Side back = json::read<Side>(json::parse(text));
    EXPECT_EQ(back, side);
    // Writing the record again must give the same bytes, so saving and loading repeatedly doesn't
    // alter the text.
    EXPECT_EQ(json::write_text(write_side(back)), text);
}

TEST(ModelJson, ReadersAcceptAnyKeyOrderUnknownKeysAndWholeNumbers) {
    const Hitter h = json::read<Hitter>(json::parse(
        R"({"condition":100,"extra":[1,2],"ratings":[60,50,50,50,50,50,50,50],"bats":"L","listed":"DH","id":3})"));
    EXPECT_EQ(h.ratings[0], 60.0);
    EXPECT_EQ(h.listed, Position::DH);
    EXPECT_EQ(json::write_text(write_hitter(h)).find(R"("ratings":[60.0,50.0,)") != std::string::npos, true);
    // The positional form of a record.
    const Readiness r = json::read<Readiness>(json::parse("[75,12,1,false,false,true,1,0]"));
    EXPECT_EQ(r, (Readiness{75, 12, 1, false, false, true, 1, 0}));
}

// Returns the reader's message, or an empty string when the side is accepted. No case below
// expects an empty text, so a side accepted by mistake fails the comparison.
std::string read_error(const std::string& text) {
    try {
        json::read<Side>(json::parse(text));
    } catch (const json::ReadError& e) {
        return e.what();
    }
    return "";
}

TEST(ModelJson, ABadSideIsRefusedWithTheReadersText) {
    const std::string hitter = json::write_text(write_hitter(sample_hitter()));
    const std::string pitcher = json::write_text(write_pitcher(sample_side().starter));
    // Everything around the one lineup entry is valid, so the error must come from that entry.
    auto side_with = [&](const std::string& lineup_entry) {
        return R"({"lineup":[)" + lineup_entry + R"(],"starter":)" + pitcher + R"(,"bullpen":[],"bench":[]})";
    };
    // Changes the first match only. The text must be present: otherwise find gives npos and
    // std::string::replace throws out_of_range.
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    struct Case {
        std::string text;
        std::string error;
    };
    // Arrays fail differently on each side of their length: too few elements report the length
    // found, too many report trailing characters. Numbers convert one way only: a rating may be
    // written as 60, but an id of 7.0 is refused. A condition of 256 is refused rather than
    // wrapped to 0.
    const std::vector<Case> cases{
        {R"({"lineup":[],"bullpen":[],"bench":[]})", "missing field `starter`"},
        {"3", "invalid type: integer `3`, expected struct Side"},
        {side_with("[" + hitter + "]"), "invalid length 1, expected a tuple of size 2"},
        {side_with("[" + hitter + R"(,"DH",1])"), "trailing characters"},
        {side_with("[" + hitter + R"(,"dh"])"),
         "unknown variant `dh`, expected one of `C`, `1B`, `2B`, `SS`, `3B`, `LF`, `CF`, `RF`, `DH`, `SP`, `RP`"},
        {side_with("[" + replace(hitter, ",71.2]", "]") + R"(,"DH"])"),
         "invalid length 7, expected an array of length 8"},
        {side_with("[" + replace(hitter, "71.2]", "71.2,1]") + R"(,"DH"])"), "trailing characters"},
        {side_with("[" + replace(hitter, "93}", "256}") + R"(,"DH"])"), "invalid value: integer `256`, expected u8"},
        {side_with("[" + replace(hitter, "41", "7.0") + R"(,"DH"])"),
         "invalid type: floating point `7.0`, expected i64"},
        {side_with("[" + replace(hitter, "55.3", "null") + R"(,"DH"])"), "invalid type: null, expected f64"},
        {side_with("[" + replace(hitter, R"("S")", R"("s")") + R"(,"DH"])"),
         "unknown variant `s`, expected one of `L`, `R`, `S`"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_error(c.text), c.error);
    }
}

TEST(ModelJson, PlaysWriteTheirKeysInOrder) {
    Play play;
    play.inning = 3;
    play.top = false;
    play.batter = 12;
    play.pitcher = 40;
    play.event = PlayKind::SacFly;
    play.outs = 1;
    play.runs = 1;
    play.bases = 0b001;
    play.pitches = 4;
    play.zone = 7;
    // Each move is player, from, to, with 0 for the plate before the play and 4 for home. Here the
    // batter is out, the runner on third scores and the runner on first stays, which agrees with
    // one out, one run and bases 0b001.
    play.moves = {{12, 0, 0}, {15, 3, 4}, {16, 1, 1}};
    const std::string text = json::write_text(write_play(play));
    EXPECT_EQ(text, R"({"inning":3,"top":false,"batter":12,"pitcher":40,"event":"sac_fly","outs":1,"runs":1,)"
                    R"("bases":1,"pitches":4,"zone":7,"moves":[{"player":12,"from":0,"to":0},)"
                    R"({"player":15,"from":3,"to":4},{"player":16,"from":1,"to":1}]})");
    EXPECT_EQ(json::read<Play>(json::parse(text)), play);

    // Without a zone or moves both keys are still written, as null and an empty array, and null
    // reads back as kNoZone.
    play.zone = kNoZone;
    play.moves.clear();
    play.event = PlayKind::IntentionalWalk;
    const std::string unfielded = json::write_text(write_play(play));
    EXPECT_NE(unfielded.find(R"("event":"intentional_walk",)"), std::string::npos);
    EXPECT_NE(unfielded.find(R"("zone":null,"moves":[])"), std::string::npos);
    EXPECT_EQ(json::read<Play>(json::parse(unfielded)), play);
}

// A play moves at most the three runners and the batter.
TEST(ModelJson, APlayWithMoreThanFourMovesIsRefused) {
    Play play;
    // The fullest play allowed: three runners and the batter all score.
    play.moves = {{1, 3, 4}, {2, 2, 4}, {3, 1, 4}, {4, 0, 4}};
    json::Json value = json::parse(json::write_text(write_play(play)));
    EXPECT_EQ(json::read<Play>(value), play);
    // The fifth move is added to the JSON because a Play can't hold it. Input with too many moves
    // gives a ReadError that a caller can catch, while code that pushes a fifth move ends in a
    // fatal error.
    value["moves"].push_back(value["moves"][0]);
    EXPECT_THROW(json::read<Play>(value), json::ReadError);
    EXPECT_EQ(test::fatal_message([&] { play.moves.push_back({5, 0, 1}); }), "a play has at most four moves");
}

// These texts are part of the JSON format, so renaming one would change what is written and stop
// older text from being read.
TEST(ModelJson, EventTextsAreTheSystemsOwn) {
    EXPECT_EQ(to_text(PlayKind::Strikeout), "strikeout");
    EXPECT_EQ(to_text(PlayKind::FieldersChoice), "fielders_choice");
    EXPECT_EQ(to_text(PlayKind::IntentionalWalk), "intentional_walk");
    EXPECT_EQ(to_text(SubKind::PinchRunner), "pinch_runner");
    EXPECT_EQ(from_text<Call>("steal"), Call::Steal);
    EXPECT_EQ(from_text<Until>("half"), Until::Half);
}

// The in-game records are built by the game itself; here they only have to be complete types.
static_assert(std::is_default_constructible_v<MatchState>);

}  // namespace
}  // namespace bt::sim
