#include "app/recruiting/hometown_map.hpp"

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// Program 1 (campus Northtown, 40.5 -90.25) rosters players 1-3; player 4 now plays for program 2 and
// player 6 is an unsigned recruit.
struct HometownMapView : test::SaveFixture {
    void season(std::int64_t player, std::int64_t year, std::int64_t program) {
        db.execute("INSERT INTO player_seasons (player_id, year, program_id) VALUES (?1, ?2, ?3)", player, year,
                   program);
    }
    Answer map(std::int64_t program) { return test::call(ctx, "hometown_map", {{"programId", program}}); }
};

TEST_F(HometownMapView, ListsTheRosterAndEveryoneWhoPlayedForTheProgram) {
    season(1, 2028, 1);
    season(1, 2029, 1);
    season(4, 2027, 1);
    season(4, 2029, 1);
    season(4, 2030, 2);  // a season elsewhere is not his years here
    season(5, 2030, 2);
    db.execute("UPDATE players SET status = 'departed' WHERE id = 2");
    season(2, 2029, 1);

    const OrderedJson answer = test::result_of(ctx, "hometown_map", {{"programId", 1}});
    EXPECT_EQ(answer.dump(),
              OrderedJson::parse(R"({"campus":{"city":"Northtown","state":"NS","lat":40.5,"lon":-90.25},"players":[
        {"id":1,"first_name":"Al","last_name":"Avery","position":"C","hometown":"Northtown","home_state":"NS",
         "lat":40.5,"lon":-90.25,"miles":0,"first_year":2028,"last_year":2029,"current":true},
        {"id":2,"first_name":"Bo","last_name":"Banks","position":"SP","hometown":"Northtown","home_state":"NS",
         "lat":40.5,"lon":-90.25,"miles":0,"first_year":2029,"last_year":2029,"current":false},
        {"id":3,"first_name":"Cy","last_name":"Cole","position":"SS","hometown":"Midway","home_state":"CC",
         "lat":35.0,"lon":-92.0,"miles":392,"first_year":null,"last_year":null,"current":true},
        {"id":4,"first_name":"Dee","last_name":"Dunn","position":"CF","hometown":"Southville","home_state":"ST",
         "lat":30.0,"lon":-95.0,"miles":773,"first_year":2027,"last_year":2029,"current":false}]})")
                  .dump());
}

TEST_F(HometownMapView, UnsignedRecruitsAndOtherProgramsPlayersAreLeftOut) {
    // Recruit 6 has signed nowhere; program 3 has never had a player.
    const OrderedJson answer = test::result_of(ctx, "hometown_map", {{"programId", 3}});
    EXPECT_EQ(answer["campus"]["city"], "Midway");
    EXPECT_EQ(answer["players"], OrderedJson::array());
    db.execute("UPDATE players SET program_id = 3 WHERE id = 6");  // committed but still a recruit
    EXPECT_EQ(test::result_of(ctx, "hometown_map", {{"programId", 3}})["players"], OrderedJson::array());
}

TEST_F(HometownMapView, AnUnknownProgramIsAPlainRefusal) {
    const Answer answer = map(99);
    ASSERT_FALSE(answer.ok);
    EXPECT_EQ(answer.value, "no such program");
}

TEST(RoundedMiles, HalvesAwayFromZeroAndNeverNegative) {
    EXPECT_EQ(rounded_miles(40.5, -90.25, 40.5, -90.25), 0U);
    EXPECT_EQ(rounded_miles(40.5, -90.25, 35.0, -92.0), 392U);     // 391.83
    EXPECT_EQ(rounded_miles(40.5, -90.25, -40.5, 89.75), 12437U);  // the far side of the globe
}

}  // namespace
}  // namespace bt
