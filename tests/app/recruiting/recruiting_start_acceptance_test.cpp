// The move into recruiting through the command interface: a new save's user releases a few players in
// roster turnover, advances, and finds the class of the year sized by the spots his seniors and his
// releases freed, week 1 open, and the class unchanged when the save is opened again.

#include <string>

#include <gtest/gtest.h>

#include "tests/app/recruiting/roster_turnover.hpp"

namespace bt {
namespace {

TEST(RecruitingStart, AdvancingIntoRecruitingWritesTheClassOfTheOpenSpots) {
    test::NewSave save;
    const auto value = [&](const std::string& sql) { return save.db().query_value<std::int64_t>(sql); };
    const std::int64_t year = value("SELECT year FROM game WHERE id = 1");
    const std::string of_class = " FROM players WHERE stars IS NOT NULL AND hs_class = " + std::to_string(year);
    const std::int64_t before = value("SELECT COUNT(*)" + of_class);

    ASSERT_NO_FATAL_FAILURE(test::take_program_into_roster_turnover(save));
    for (const auto& row :
         save.db().query("SELECT id FROM players WHERE program_id = 1 AND status = 'rostered' AND hs_class "
                         "> ?1 ORDER BY id LIMIT 3",
                         year - 4)) {
        const Answer released = save("release_player", {{"playerId", row.get<std::int64_t>(0)}});
        ASSERT_TRUE(released.ok) << test::error_of(released);
    }
    // The spots open once the seniors have left.
    const std::int64_t open_spots = value(
        "SELECT SUM(MAX(0, p.roster_limit - (SELECT COUNT(*) FROM players x WHERE x.program_id = p.id AND x.status = "
        "'rostered' AND x.hs_class > " +
        std::to_string(year - 4) + "))) FROM programs p");

    const Answer advanced = save("advance");
    ASSERT_TRUE(advanced.ok) << test::error_of(advanced);
    EXPECT_EQ(advanced.value["phase"], "recruiting");
    EXPECT_EQ(advanced.value["recruiting_week"], 1);
    EXPECT_EQ(advanced.value["signing_wave"], 0);

    const std::int64_t recruits = value("SELECT COUNT(*)" + of_class + " AND status = 'recruit'");
    EXPECT_EQ(recruits - before, static_cast<std::int64_t>(1.25 * static_cast<double>(open_spots) + 0.5));
    EXPECT_EQ(value("SELECT COUNT(*)" + of_class +
                    " AND status = 'recruit' AND (program_id IS NOT NULL OR "
                    "national_rank IS NULL OR position_rank IS NULL OR stars NOT BETWEEN 1 AND 5)"),
              0);
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND hs_class <= " + std::to_string(year - 4)), 0)
        << "no rostered player is past his fourth season";

    const auto snapshot = [&] {
        return save.db().query_value<std::string>(
            "SELECT group_concat(id || ':' || stars || ':' || national_rank || ':' || "
            "position_rank, ',')" +
            of_class);
    };
    const std::string stored = snapshot();
    ASSERT_TRUE(save("close_save").ok);
    const Answer reopened = save("open_save", {{"id", save.id}});
    ASSERT_TRUE(reopened.ok) << test::error_of(reopened);
    EXPECT_EQ(snapshot(), stored);
    EXPECT_EQ(value("SELECT recruiting_week FROM game WHERE id = 1"), 1);
}

}  // namespace
}  // namespace bt
