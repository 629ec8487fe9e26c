// The season ahead through the command interface on the built-in league: the preseason's odds,
// preview and poll, then the regular season's opening and current lines as games are played.

#include <gtest/gtest.h>

#include <string>

#include "support/new_save.hpp"

namespace bt {
namespace {

OrderedJson ok(test::NewSave& save, const std::string& command, Json args = Json::object()) {
    Answer answer = save(command, std::move(args));
    EXPECT_TRUE(answer.ok) << command << ": " << test::error_of(answer);
    return answer.value;
}

// The row of `program_id` in an odds answer.
OrderedJson odds_of(const OrderedJson& rows, std::int64_t program_id) {
    for (const auto& row : rows) {
        if (row["program_id"] == program_id) return row;
    }
    return nullptr;
}

TEST(PreviewAcceptance, PreseasonThenTheFirstWeek) {
    test::NewSave save;
    EXPECT_EQ(test::error_of(save("season_preview")), "choose a program first");
    ASSERT_TRUE(save.choose_program(1).ok);
    db::Connection& db = save.db();
    const auto programs = db.query_value<std::int64_t>("SELECT COUNT(*) FROM programs");
    const auto year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");

    // The poll of the first year ranks every program; the year before has none.
    const OrderedJson poll = ok(save, "preseason_poll");
    ASSERT_EQ(static_cast<std::int64_t>(poll.size()), programs);
    EXPECT_EQ(poll[0]["rank"], 1);
    EXPECT_EQ(ok(save, "preseason_poll", {{"year", year}}), poll);
    EXPECT_EQ(ok(save, "preseason_poll", {{"year", year - 1}}).dump(), "[]");

    // Preseason: every program projected, no opening line, nothing stored.
    const OrderedJson preseason = ok(save, "standings_odds");
    ASSERT_EQ(static_cast<std::int64_t>(preseason.size()), programs);
    for (const auto& row : preseason) ASSERT_TRUE(row["opening"].is_null());
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM standings_odds"), 0);

    // The preview projects the same state as the odds.
    const OrderedJson preview = ok(save, "season_preview");
    EXPECT_EQ(preview.size(), 26U);
    EXPECT_EQ(preview["year"], year);
    EXPECT_FALSE(preview["poll_rank"].is_null());
    EXPECT_EQ(preview["projection"]["conf_title"], odds_of(preseason, 1)["now"]["conf_title"]);
    EXPECT_EQ(preview["projection"]["field"], odds_of(preseason, 1)["now"]["field"]);
    EXPECT_EQ(preview["projection"]["cws"], odds_of(preseason, 1)["now"]["cws"]);
    EXPECT_GT(preview["schedule"].size(), 0U);
    EXPECT_EQ(preview["lineup"].size(), 9U);
    EXPECT_FALSE(preview["outlook"].empty());

    // The regular season: the first call stores both lines; a simulated week brings a new current line
    // while the opening line stays.
    ASSERT_TRUE(save("advance").ok);
    const OrderedJson opening_day = ok(save, "standings_odds");
    ASSERT_EQ(static_cast<std::int64_t>(opening_day.size()), programs);
    EXPECT_EQ(opening_day[0]["opening"], opening_day[0]["now"]);
    EXPECT_EQ(ok(save, "standings_odds"), opening_day);

    ASSERT_TRUE(save("sim", {{"scope", "week"}}).ok);
    const auto played = db.query_value<std::int64_t>(
        "SELECT COUNT(*) FROM games WHERE year = ?1 AND stage = 'regular' AND home_runs IS NOT NULL", year);
    ASSERT_GT(played, 0);
    const OrderedJson week_one = ok(save, "standings_odds");
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(DISTINCT played) FROM standings_odds"), 2);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT MAX(played) FROM standings_odds"), played);
    bool moved = false;
    for (std::size_t i = 0; i < week_one.size(); ++i) {
        EXPECT_EQ(week_one[i]["opening"], opening_day[i]["opening"]);
        moved = moved || week_one[i]["now"] != opening_day[i]["now"];
    }
    EXPECT_TRUE(moved) << "a played week changes some program's odds";
}

}  // namespace
}  // namespace bt
