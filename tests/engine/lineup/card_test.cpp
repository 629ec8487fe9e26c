/*
 * Checks the JSON form of a lineup card in both directions. read_card parses text and reads it as
 * a Card, and card_error gives the message when that fails. Reading checks shape and number ranges
 * but not baseball sense, so the cards here may have two hitters or none; validate_lineup judges
 * the rest.
 */
#include "engine/lineup/card.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/write.hpp"
#include "tests/support/thrown.hpp"

namespace bt {
namespace {

Card read_card(const std::string& text) { return json::read<Card>(json::parse(text)); }

std::string card_error(const std::string& text) {
    return test::thrown_message<json::ReadError>([&] { read_card(text); });
}

TEST(CardJson, OptionalKeysMayBeAbsentOrNullAndOtherKeysAreIgnored) {
    // The closer is given and setup is null. Among the depth entries, backup is once absent, once
    // null and once set, and rest_below takes both ends of its range, 0 and 255.
    const Card full =
        read_card(R"({"order":[{"player_id":4,"position":"SS","note":"x"}],"rotation":[7,8],"closer":9,"setup":null,)"
                  R"("depth":[{"position":"C","rest_below":70},{"position":"DH","backup":null,"rest_below":0},)"
                  R"({"position":"LF","backup":12,"rest_below":255}],"extra":true})");
    EXPECT_EQ(full.order, (std::vector<Slot>{{4, Position::SS}}));
    EXPECT_EQ(full.rotation, (std::vector<std::int64_t>{7, 8}));
    EXPECT_EQ(full.closer, 9);
    EXPECT_EQ(full.setup, std::nullopt);
    EXPECT_EQ(full.depth,
              (std::vector<Depth>{
                  {Position::C, std::nullopt, 70}, {Position::DH, std::nullopt, 0}, {Position::LF, 12, 255}}));

    const Card bare = read_card(R"({"order":[],"rotation":[]})");
    // Only order and rotation are required, and the keys left out give the same card as default
    // construction.
    EXPECT_EQ(bare, Card{});
}

TEST(CardJson, TheReaderRefusesWhatACardCannotHold) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A null is accepted for closer, setup and backup but not for depth, which may be absent yet
    // must be a list when present. Position names must match in case, and ids given as strings
    // aren't converted. For rest_below, 256 and -1 are integers out of range, while 1.5 is the
    // wrong type.
    const Case cases[]{
        {R"({"rotation":[]})", "missing field `order`"},
        {R"({"order":[]})", "missing field `rotation`"},
        {R"({"order":[{"player_id":1}],"rotation":[]})", "missing field `position`"},
        {R"({"order":[{"player_id":1,"position":"ss"}],"rotation":[]})",
         "unknown variant `ss`, expected one of `C`, `1B`, `2B`, `SS`, `3B`, `LF`, `CF`, `RF`, `DH`, `SP`, `RP`"},
        {R"({"order":[{"player_id":"1","position":"C"}],"rotation":[]})", "invalid type: string \"1\", expected i64"},
        {R"({"order":[],"rotation":[],"depth":null})", "invalid type: null, expected a sequence"},
        {R"({"order":[],"rotation":[],"depth":[{"position":"C"}]})", "missing field `rest_below`"},
        {R"({"order":[],"rotation":[],"depth":[{"position":"C","rest_below":256}]})",
         "invalid value: integer `256`, expected u8"},
        {R"({"order":[],"rotation":[],"depth":[{"position":"C","rest_below":-1}]})",
         "invalid value: integer `-1`, expected u8"},
        {R"({"order":[],"rotation":[],"depth":[{"position":"C","rest_below":1.5}]})",
         "invalid type: floating point `1.5`, expected u8"},
    };
    for (const Case& c : cases) EXPECT_EQ(card_error(c.text), c.error) << c.text;
}

TEST(CardJson, ADepthEntryWritesItsThreeKeysInOrder) {
    const std::vector<Depth> chart{{Position::FirstBase, 31, 75}, {Position::DH, std::nullopt, 60}};
    // A missing backup is written as null rather than left out, so each entry has the same three
    // keys.
    EXPECT_EQ(json::write_text(write_depth_list(chart)),
              R"([{"position":"1B","backup":31,"rest_below":75},{"position":"DH","backup":null,"rest_below":60}])");
    EXPECT_EQ(json::write_text(write_depth_list({})), "[]");
}

TEST(CardJson, ACardWritesBackToWhatItReads) {
    const Card full{{{7, Position::SS}, {3, Position::DH}}, {10, 11, 12, 13}, 14, 15, {{Position::SS, 31, 75}}};
    const std::string text = json::write_text(write_card(full));
    EXPECT_EQ(text, R"({"order":[{"player_id":7,"position":"SS"},{"player_id":3,"position":"DH"}],)"
                    R"("rotation":[10,11,12,13],"closer":14,"setup":15,)"
                    R"("depth":[{"position":"SS","backup":31,"rest_below":75}]})");
    // Comparing the card as well as the text catches a field that is written but not read back.
    EXPECT_EQ(json::read<Card>(json::Json::parse(text)), full);
    // An empty card still writes all five keys, with null for the two single pitchers and empty
    // lists for the rest.
    EXPECT_EQ(json::write_text(write_card(Card{})),
              R"({"order":[],"rotation":[],"closer":null,"setup":null,"depth":[]})");
}

}  // namespace
}  // namespace bt
