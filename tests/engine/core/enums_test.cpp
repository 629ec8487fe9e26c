/*
 * Pins the texts, order and parsing rules of the core enumerations. to_text and from_text must
 * undo each other for every declared value, and the named parsers differ in how they refuse: some
 * throw EnumParseError, parse_finish returns an empty optional, and parse_persona falls back to a
 * default. Indices and comparisons follow declaration order, so reordering values changes
 * behavior.
 */
#include "engine/core/enums.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/thrown.hpp"

namespace bt {
namespace {

// The cast from a counter relies on values running from 0 without gaps up to kEnumCount. Two
// values sharing one text would fail here, since a text can lead back to only one of them.
template <TextEnum E>
void expect_round_trip() {
    for (std::size_t i = 0; i < kEnumCount<E>; ++i) {
        const auto value = static_cast<E>(i);
        EXPECT_EQ(from_text<E>(to_text(value)), value) << to_text(value);
    }
}

TEST(Enums, EveryValueRoundTripsThroughItsText) {
    expect_round_trip<Phase>();
    expect_round_trip<Position>();
    expect_round_trip<Finish>();
    expect_round_trip<Grade>();
    expect_round_trip<Persona>();
    expect_round_trip<Hand>();
}

// Indices and comparisons are checked beside the texts because moving a declaration would change
// them without a compile error. The Finish comparison depends on stages being declared from
// weakest to strongest.
TEST(Enums, DeclaredOrderAndTexts) {
    EXPECT_EQ(to_text(Phase::Preseason), "preseason");
    EXPECT_EQ(to_text(Phase::Development), "development");
    EXPECT_EQ(enum_index(Phase::Recruiting), 6U);
    EXPECT_EQ(to_text(Position::SS), "SS");
    EXPECT_EQ(enum_index(Position::SS), 3U);  // shortstop before third base
    EXPECT_EQ(to_text(Position::ThirdBase), "3B");
    EXPECT_EQ(to_text(Position::RP), "RP");
    EXPECT_EQ(to_text(Finish::Cws), "cws");
    EXPECT_EQ(to_text(Grade::CMinus), "C-");
    EXPECT_EQ(to_text(Persona::WinNow), "win_now");
    EXPECT_EQ(to_text(Hand::Switch), "S");
    EXPECT_LT(Finish::Regional, Finish::Champion);
    EXPECT_TRUE(is_pitcher(Position::SP));
    EXPECT_FALSE(is_pitcher(Position::DH));
    // 255, which callers use for "no position", has no text.
    EXPECT_THROW(to_text(static_cast<Position>(255)), FatalError);
}

// Takes a callable so that the parser runs inside the helper, which catches the EnumParseError and
// returns its message.
template <typename F>
std::string refusal(F&& parse) {
    return test::thrown_message<EnumParseError>(parse);
}

// Nothing is trimmed or case-folded before matching. The refused text is repeated exactly,
// trailing space included, and phases quote it while the other parsers put it after a colon.
TEST(Enums, ReadersAreExactAndSayWhatTheyRefuse) {
    EXPECT_EQ(parse_phase("postseason"), Phase::Postseason);
    EXPECT_EQ(parse_phase("postseason_wrap"), Phase::PostseasonWrap);
    for (const char* bad : {"Preseason", "regular season", " preseason", ""}) {
        EXPECT_EQ(refusal([&] { parse_phase(bad); }), "unknown phase '" + std::string(bad) + "'");
    }

    EXPECT_EQ(parse_position("DH"), Position::DH);
    EXPECT_EQ(enum_index(parse_position("DH")), 8U);
    EXPECT_EQ(enum_index(parse_position("RP")), 10U);
    EXPECT_EQ(refusal([] { parse_position("c"); }), "unknown position: c");
    EXPECT_EQ(refusal([] { parse_position("ss"); }), "unknown position: ss");
    EXPECT_EQ(refusal([] { parse_position("SS "); }), "unknown position: SS ");

    // A+ holds index 0, so plain A is 1, and the twelve grades end with D- at 11. No F exists to
    // parse.
    EXPECT_EQ(enum_index(parse_grade("A")), 1U);
    EXPECT_EQ(enum_index(parse_grade("A+")), 0U);
    EXPECT_EQ(enum_index(parse_grade("D-")), 11U);
    EXPECT_EQ(refusal([] { parse_grade("F"); }), "unknown grade: F");
    EXPECT_EQ(refusal([] { parse_grade("E"); }), "unknown grade: E");

    EXPECT_EQ(parse_hand("L"), Hand::Left);
    EXPECT_EQ(refusal([] { parse_hand("l"); }), "unknown hand: l");
}

// A caller can detect an unknown finish, since "none" gives Finish::None and not an empty
// optional. An unknown persona cannot be told from a stored "frugal".
TEST(Enums, FinishAndPersonaNeverFail) {
    EXPECT_EQ(parse_finish("finals"), Finish::Finals);
    EXPECT_EQ(parse_finish("final"), std::nullopt);  // the bracket stage word, not a finish
    EXPECT_EQ(parse_finish("none"), Finish::None);
    EXPECT_EQ(parse_finish(""), std::nullopt);

    EXPECT_EQ(parse_persona("builder"), Persona::Builder);
    EXPECT_EQ(parse_persona("win_now"), Persona::WinNow);
    EXPECT_EQ(parse_persona("Builder"), Persona::Frugal);
    EXPECT_EQ(parse_persona(""), Persona::Frugal);
    EXPECT_EQ(parse_persona("frugal"), Persona::Frugal);
}

}  // namespace
}  // namespace bt
