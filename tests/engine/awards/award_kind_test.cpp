/*
 * Checks the award kinds' texts: each kind reads back from its own text, and unknown text gives
 * either an empty result or an error, depending on which parser is called.
 */
#include "engine/awards/award_kind.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bt {
namespace {

TEST(AwardKind, TextsReadBackExactly) {
    for (std::size_t i = 0; i < kEnumCount<AwardKind>; ++i) {
        const auto kind = static_cast<AwardKind>(i);
        EXPECT_EQ(parse_award_kind(to_text(kind)), kind);
        // The three single awards have to stay the first enumerators.
        EXPECT_EQ(is_single_award(kind), i < 3) << to_text(kind);
    }
    // Matching is exact: letter case and stray spaces are not forgiven.
    for (const char* text : {"Player_of_year", "GOLD_GLOVE", "gold_glove ", " gold_glove", "coach_of_year", ""}) {
        EXPECT_EQ(parse_award_kind(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(AwardKind, AStoredTextThatNamesNoKindIsAnError) {
    EXPECT_EQ(parse_stored_award_kind("silver_slugger"), AwardKind::SilverSlugger);
    try {
        parse_stored_award_kind("mvp");
        FAIL();
    } catch (const EnumParseError& e) {
        // The error names both the field and the text that failed.
        EXPECT_STREQ(e.what(), "award kind mvp");
    }
}

TEST(AwardKind, WrittenAsTheKindField) {
    json::OrderedJson object = json::OrderedJson::object();
    object["year"] = 2031;
    // The key is appended after those already in the object, so the order of the calls is the
    // order in the text.
    write_award_kind_field(object, AwardKind::AllConference);
    EXPECT_EQ(object.dump(), R"({"year":2031,"kind":"all_conference"})");
}

}  // namespace
}  // namespace bt
