/*
 * Checks how stored development rows become a player's ratings season by season. JSON text is
 * parsed into a map from name to number, the position's list of names puts those numbers in order,
 * and the history builder takes the text from before each development for its own season and the
 * text from after the last one for the season that follows. Text that cannot be read leaves values
 * missing but keeps the season.
 */
#include "engine/history/rating_history.hpp"

#include <gtest/gtest.h>

namespace bt::history {
namespace {

using Values = std::vector<std::optional<std::int32_t>>;

// Parsing is all or nothing: one value that is null, quoted, fractional or outside 32 bits empties
// the whole map, even if the other values are good. A failure therefore looks the same as an empty
// object.
TEST(ParseRatingsJson, AnObjectOfIntegersOrNothing) {
    const struct {
        const char* text;
        std::map<std::string, std::int32_t> ratings;
    } cases[] = {
        {R"({"contact": 52, "power": 47})", {{"contact", 52}, {"power", 47}}},
        {" \n{\"contact\": 52}\t ", {{"contact", 52}}},
        {R"({"contact": 52, "contact": 55})", {{"contact", 55}}},  // the last one stands
        {R"({"a": -2147483648, "b": 2147483647})", {{"a", -2147483648}, {"b", 2147483647}}},
        {"{}", {}},
        {"", {}},
        {"not json", {}},
        {"[52]", {}},
        {"52", {}},
        {R"({"contact": 52} x)", {}},
        {R"({"contact": 52.5})", {}},
        {R"({"contact": "52"})", {}},
        {R"({"contact": 52, "power": null})", {}},
        {R"({"contact": 2147483648})", {}},
        {R"({"contact": -2147483649})", {}},
        {R"({"contact": 52)", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_ratings_json(c.text), c.ratings) << c.text;
}

TEST(RatingValuesFromJson, OneValuePerNameInOrder) {
    // A catcher's set has eight names with contact first, so the result has eight places whatever
    // the text holds, and a name the text lacks leaves its place empty.
    const auto names = rating_names(Position::C);
    EXPECT_EQ(
        rating_values_from_json(names, R"({"contact": 52})"),
        (Values{52, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(rating_values_from_json(names, "oops"), Values(8, std::nullopt));
    // A pitcher's five, whatever else the object holds, in the set's order.
    EXPECT_EQ(
        rating_values_from_json(rating_names(Position::RP),
                                R"({"iq": 5, "contact": 9, "control": 4, "offspeed": 3, "fastball": 2, "stamina": 1})"),
        (Values{1, 2, 3, 4, 5}));
}

TEST(RatingHistory, NoRowGivesTheCurrentValues) {
    const CurrentRatings current{2027, 48, {45, 50, 40, 60, 30, 55, 35, 50}};
    // With no rows the current ratings are the one source, and the class label comes from 2027 -
    // 2026 = 1, FR.
    const auto history = build_rating_history(Position::SS, 2026, {}, false, std::nullopt, current);
    EXPECT_EQ(history, (std::vector<RatingHistoryEntry>{{2027, "FR", 48, {45, 50, 40, 60, 30, 55, 35, 50}}}));
}

// The rows come newest first here and the entries still come out oldest first. The 2029 entry is
// built from the 2028 row's second text, so its last three values stay missing although the
// current ratings have them.
TEST(RatingHistory, EachRowGivesItsSeasonAndTheLastTheComingOne) {
    const std::vector<DevelopmentRow> rows{
        {2028, 51, 55, R"({"stamina": 50, "fastball": 52, "offspeed": 48, "control": 47, "iq": 50})",
         R"({"stamina": 52, "fastball": 55})"},
        {2027, 45, 51, "{}", "{}"},
    };
    const CurrentRatings current{2029, 55, {52, 55, 48, 47, 50}};
    const auto history = build_rating_history(Position::SP, 2026, rows, false, std::nullopt, current);
    const std::vector<RatingHistoryEntry> expected{
        {2027, "FR", 45, Values(5, std::nullopt)},
        {2028, "SO", 51, {50, 52, 48, 47, 50}},
        {2029, "JR", 55, {52, 55, std::nullopt, std::nullopt, std::nullopt}},
    };
    EXPECT_EQ(history, expected);
}

// The rows give 2027, 2028 and, after the last development, 2029. A last season of 2028 drops
// 2029, while an unknown one drops nothing. The last season counts only with the departed flag
// set, as the final check shows by passing 2020 without it.
TEST(RatingHistory, ADepartedPlayerLosesTheSeasonsAfterHisLast) {
    const std::vector<DevelopmentRow> rows{{2027, 45, 51, "{}", "{}"}, {2028, 51, 55, "{}", "{}"}};
    const CurrentRatings current{2031, 55, {}};
    const auto years = [](const std::vector<RatingHistoryEntry>& h) {
        std::vector<std::int64_t> out;
        for (const auto& e : h) out.push_back(e.year);
        return out;
    };
    EXPECT_EQ(years(build_rating_history(Position::C, 2026, rows, true, 2028, current)),
              (std::vector<std::int64_t>{2027, 2028}));
    EXPECT_EQ(years(build_rating_history(Position::C, 2026, rows, true, std::nullopt, current)),
              (std::vector<std::int64_t>{2027, 2028, 2029}));
    EXPECT_EQ(years(build_rating_history(Position::C, 2026, rows, true, 2020, current)),
              (std::vector<std::int64_t>{2027}));  // the first entry is always kept
    EXPECT_EQ(years(build_rating_history(Position::C, 2026, rows, false, 2020, current)),
              (std::vector<std::int64_t>{2027, 2028, 2029}));
}

TEST(RatingHistory, TheLastYearDoesNotOverflow) {
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
    // The entry after the last row would be for kLast + 1, which does not exist, so it keeps the
    // row's own year.
    const auto history =
        build_rating_history(Position::C, 0, {{kLast, 40, 41, "{}", "{}"}}, false, std::nullopt, {kLast, 41, {}});
    ASSERT_EQ(history.size(), 2U);
    EXPECT_EQ(history[1].year, kLast);
}

}  // namespace
}  // namespace bt::history
