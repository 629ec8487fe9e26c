/*
 * Checks the preseason_poll command on hand-written rankings and season rows. A poll row is put
 * together from several sources: rank and ratings from the ranking of the asked year, the
 * conference from that year's season row or else from the program, and the last record from the
 * season before. Prestige comes from the program as it is now.
 */
#include <gtest/gtest.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// Polls of 2029 and 2030 for programs 1 (East) and 2 (West). Program 2 played 2029 in the North
// (its season row says so) and has moved to the West since; program 1 has no season row of 2029.
class PreseasonPollTest : public test::SaveFixture {
protected:
    void SetUp() override {
        // Ratings are stored in tenths, so 537 is answered as 53.7. Program 2's four units of 2029
        // all differ, which would expose swapped columns.
        db.execute(
            "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, rotation, bullpen) "
            "VALUES (2029, 2, 1, 537, 600, 512, 498, 455), (2029, 1, 2, 400, 401, 402, 403, 404), "
            "(2030, 1, 1, 610, 620, 630, 640, 650), (2030, 2, 2, 500, 500, 500, 500, 500)");
        // The row of 2028 is the last season for the 2029 poll, and the row of 2029 is that for
        // the 2030 poll. The unknown finish of 2029 has to be answered as "none".
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
            "prestige_before, prestige_after, conference_id) VALUES "
            "(2, 2028, 30, 26, 14, 10, 3, 41, 'regional', 40, 41, 3), "
            "(2, 2029, 40, 18, 20, 4, 1, NULL, 'no such finish', 41, 40, 3)");
    }

    OrderedJson poll(Json args = Json::object()) { return test::result_of(ctx, "preseason_poll", std::move(args)); }
};

TEST_F(PreseasonPollTest, APastYearReadsAsFrozen) {
    const OrderedJson rows = poll({{"year", 2029}});
    ASSERT_EQ(rows.size(), 2U);
    // Comparing the dumped text also fixes the order of the keys and the form of the numbers, such
    // as 60.0.
    EXPECT_EQ(rows[0].dump(),
              R"({"rank":1,"program_id":2,"school":"South Tech","conference":"NC","prestige":40,"power":53.7,)"
              R"("units":[60.0,51.2,49.8,45.5],"last":{"w":30,"l":26,"rpi_rank":41,"finish":"regional"}})");
    EXPECT_EQ(rows[1]["program_id"], 1);
    EXPECT_TRUE(rows[1]["last"].is_null()) << "no season row of 2028";
}

TEST_F(PreseasonPollTest, TheCurrentYearWithoutAYear) {
    const OrderedJson rows = poll();
    // An explicit null year means the same as leaving it out.
    EXPECT_EQ(poll({{"year", nullptr}}), rows);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]["program_id"], 1);
    EXPECT_EQ(rows[0]["units"].dump(), "[62.0,63.0,64.0,65.0]");
    // Before its 2030 season row exists, program 2 shows its present conference.
    EXPECT_EQ(rows[1]["conference"], "WC");
    EXPECT_EQ(rows[1]["last"].dump(), R"({"w":40,"l":18,"rpi_rank":null,"finish":"none"})");
    db.execute("UPDATE programs SET prestige = 77 WHERE id = 2");
    // Even a past poll follows the change, so only its ranks, ratings and records are frozen.
    EXPECT_EQ(poll({{"year", 2029}})[0]["prestige"], 77) << "prestige is today's";
}

TEST_F(PreseasonPollTest, AYearWithoutARankingIsEmpty) {
    // A year after and a year before the stored polls both give an empty list, not null or an
    // error.
    for (const int year : {2031, 1999}) EXPECT_EQ(poll({{"year", year}}).dump(), "[]") << year;
}

}  // namespace
}  // namespace bt
