/*
 * Checks how a coach's seasons are folded into stops, one for each unbroken stint at a program,
 * how declined offers are ordered and how a whole career is written as JSON. The fixtures give
 * seasons fixed, recognizable numbers, so an expected total or prestige can be traced back to the
 * seasons behind it. The tests pass seasons newest first, together with a prestige map and the
 * current stint, and expect the stops newest first as well. Where just the boundaries of the stops
 * matter, the results are reduced to StopShape before comparing.
 */
#include "engine/career/career.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/write.hpp"

namespace bt {
namespace {

constexpr std::int64_t kA = 1;
constexpr std::int64_t kB = 2;

// Each season has the same 30-25 record, so a stop's totals show how many seasons were merged into
// it: 60 wins mean two, 90 mean three.
CareerSeason season(std::int64_t year, std::int64_t program, Finish finish, bool fired = false) {
    CareerSeason s;
    s.year = year;
    s.program_id = program;
    s.school = program == kA ? "Aldan" : "Brisk";
    s.w = 30;
    s.l = 25;
    s.finish = finish;
    s.fired = fired;
    return s;
}

// Prestige before = 10 x year + program, after = before + 1, for every season of both programs.
SeasonPrestigeMap prestige() {
    SeasonPrestigeMap map;
    for (std::int64_t year = 1; year <= 9; ++year) {
        for (const std::int64_t program : {kA, kB}) {
            // The program comes before the year in the key. Both are std::int64_t here, so
            // swapping them would still compile.
            map[{program, year}] = {10 * year + program, 10 * year + program + 1};
        }
    }
    return map;
}

// The prestige of 77 never occurs in prestige(), whose values end in 1, 2 or 3, so a stop that
// shows 77 must have taken it from the current stint.
CurrentStint at(std::int64_t program, std::int64_t first) {
    return {program, program == kA ? "Aldan" : "Brisk", 77, first};
}

// Holds the boundaries of a stop without its record, tallies or prestige. In these tests an empty
// last and an empty ended go together and mark the running stint.
struct StopShape {
    std::int64_t program_id;
    std::int64_t first;
    std::optional<std::int64_t> last;
    std::optional<Departure> ended;

    friend bool operator==(const StopShape&, const StopShape&) = default;
};

std::vector<StopShape> shapes(const std::vector<CareerStop>& stops) {
    std::vector<StopShape> out;
    for (const CareerStop& s : stops) out.push_back({s.program_id, s.first, s.last, s.ended});
    return out;
}

TEST(BuildCareerStops, FiredAtAThenRunningAtB) {
    const std::vector<CareerSeason> seasons{season(5, kB, Finish::None), season(4, kB, Finish::Regional),
                                            season(3, kA, Finish::Champion, true), season(2, kA, Finish::Cws),
                                            season(1, kA, Finish::None)};
    const std::vector<CareerStop> stops = build_career_stops(seasons, prestige(), at(kB, 4));
    // Ends the test on a wrong count, because indexing stops[0] and stops[1] below would otherwise
    // read past the end.
    ASSERT_EQ(stops.size(), 2u);
    const CareerStop& b = stops[0];
    // The parentheses around the vector keep the commas inside its braces from splitting the
    // macro's arguments.
    EXPECT_EQ(shapes(stops),
              (std::vector<StopShape>{{kB, 4, std::nullopt, std::nullopt}, {kA, 1, 3, Departure::Fired}}));
    EXPECT_EQ(b.w, 60u);
    EXPECT_EQ(b.tournaments, 1u);
    // The start is the prestige before the stint's oldest season, 10 x 4 + 2 = 42, and the end is
    // the prestige after its newest, 10 x 5 + 2 + 1 = 53.
    EXPECT_EQ(b.prestige_start, 42);
    EXPECT_EQ(b.prestige_end, 53);
    const CareerStop& a = stops[1];
    EXPECT_EQ(a.school, "Aldan");
    EXPECT_EQ(a.w, 90u);
    EXPECT_EQ(a.l, 75u);
    EXPECT_EQ(a.titles, 1u);
    // The tallies overlap: the Champion season counts as a title, an Omaha trip and a tournament,
    // and the Cws season adds one more to the last two.
    EXPECT_EQ(a.omaha, 2u);
    EXPECT_EQ(a.tournaments, 2u);
    EXPECT_EQ(a.prestige_start, 11);
    EXPECT_EQ(a.prestige_end, 32);
}

// A finished stint ends as Fired when its newest season has the flag and as Left otherwise. The
// gap case passes 1 as the current first year yet expects 4, because a running stop with seasons
// begins at the oldest season of its unbroken run. The year passed in counts when the current
// stint has no season yet, as for B in year 4.
TEST(BuildCareerStops, HowStintsEnd) {
    const struct {
        const char* name;
        std::vector<CareerSeason> seasons;
        CurrentStint current;
        std::vector<StopShape> stops;
    } cases[] = {
        {"moved while kept: A ends with left, B starts without seasons",
         {season(3, kA, Finish::None), season(2, kA, Finish::None)},
         at(kB, 4),
         {{kB, 4, std::nullopt, std::nullopt}, {kA, 2, 3, Departure::Left}}},
        {"fired and still at A during Season Review: the running stint is not ended",
         {season(3, kA, Finish::None, true), season(2, kA, Finish::None)},
         at(kA, 2),
         {{kA, 2, std::nullopt, std::nullopt}}},
        {"fired and moved before another season",
         {season(3, kA, Finish::None, true)},
         at(kB, 4),
         {{kB, 4, std::nullopt, std::nullopt}, {kA, 3, 3, Departure::Fired}}},
        {"a gap at the same program splits the stint, the older one left",
         {season(5, kA, Finish::None), season(4, kA, Finish::None), season(2, kA, Finish::None)},
         at(kA, 1),
         {{kA, 4, std::nullopt, std::nullopt}, {kA, 2, 2, Departure::Left}}},
        {"a return to a former program is a new stop; the old one keeps its end",
         {season(6, kA, Finish::None), season(5, kB, Finish::None), season(4, kA, Finish::None, true),
          season(3, kA, Finish::None)},
         at(kA, 6),
         {{kA, 6, std::nullopt, std::nullopt}, {kB, 5, 5, Departure::Left}, {kA, 3, 4, Departure::Fired}}},
        {"a first season before any evaluation", {}, at(kA, 9), {{kA, 9, std::nullopt, std::nullopt}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shapes(build_career_stops(c.seasons, prestige(), c.current)), c.stops) << c.name;
}

TEST(BuildCareerStops, AStopWithoutSeasonsTakesTheProgramsPrestigeNow) {
    // The map does hold kB in year 9, with 92 and 93, so the expected 77 shows that the current
    // stint is the source and not the map.
    const std::vector<CareerStop> stops = build_career_stops({}, prestige(), at(kB, 9));
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].school, "Brisk");
    EXPECT_EQ(stops[0].prestige_start, 77);
    EXPECT_EQ(stops[0].prestige_end, 77);
    EXPECT_EQ(stops[0].w, 0u);
    EXPECT_EQ(stops[0].titles, 0u);
}

TEST(BuildCareerStops, WhatEachFinishCounts) {
    const struct {
        Finish finish;
        std::uint32_t titles;
        std::uint32_t omaha;
        std::uint32_t tournaments;
    } cases[] = {
        {Finish::None, 0, 0, 0}, {Finish::Conference, 0, 0, 0}, {Finish::Regional, 0, 0, 1}, {Finish::Super, 0, 0, 1},
        {Finish::Cws, 0, 1, 1},  {Finish::Finals, 0, 1, 1},     {Finish::Champion, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const std::vector<CareerSeason> seasons{season(1, kA, c.finish)};
        // An empty result makes at(0) throw, which fails the test, where [0] would be undefined
        // behaviour. The stop is copied because the returned vector is gone once the statement
        // ends.
        const CareerStop stop = build_career_stops(seasons, prestige(), at(kA, 1)).at(0);
        EXPECT_EQ(stop.titles, c.titles) << to_text(c.finish);
        EXPECT_EQ(stop.omaha, c.omaha) << to_text(c.finish);
        EXPECT_EQ(stop.tournaments, c.tournaments) << to_text(c.finish);
    }
}

TEST(SortTurnedDown, NewestYearThenPrestigeThenId) {
    std::vector<TurnedDownOffer> offers{
        {2030, 5, "E", 40}, {2031, 7, "G", 50}, {2031, 3, "C", 62}, {2031, 2, "B", 50}, {2029, 9, "I", 90}};
    sort_turned_down(offers);
    std::vector<std::int64_t> order;
    for (const TurnedDownOffer& o : offers) order.push_back(o.program_id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 2, 7, 5, 9}));
}

TEST(CoachingCareerJson, KeysInOrder) {
    CoachingCareer career;
    career.name = "Dana Ruiz";
    CareerSeason s = season(3, kA, Finish::Cws, true);
    s.rpi = 7;
    s.expectation = 70.0;
    s.score = 80.5;
    s.grade = 10.5;
    s.verdict = Verdict::Exceeded;
    s.security = 66;
    career.seasons = {s};
    // The coach is still at the program that fired him, so the stop is written with last and ended
    // as null while the season itself says fired.
    career.stops = build_career_stops(career.seasons, prestige(), at(kA, 3));
    career.turned_down = {{3, 2, "Brisk", 58}};
    career.reputation = 80.5;
    career.coach = {40, 41, 42, 3};
    // Comparing the full text also pins the key order and the form of numbers, such as 70.0. The
    // test never sets firing, so true is what an untouched career yields.
    EXPECT_EQ(
        json::write_text(write_coaching_career(career)),
        R"({"name":"Dana Ruiz","seasons":[{"year":3,"program_id":1,"school":"Aldan","w":30,"l":25,)"
        R"("finish":"cws","rpi":7,"expectation":70.0,"score":80.5,"grade":10.5,"verdict":"exceeded",)"
        R"("security":66,"fired":true}],"stops":[{"program_id":1,"school":"Aldan","first":3,"last":null,)"
        R"("w":30,"l":25,"titles":0,"omaha":1,"tournaments":1,"prestige_start":31,"prestige_end":32,)"
        R"("ended":null}],"turned_down":[{"year":3,"program_id":2,"school":"Brisk","prestige":58}],)"
        R"("reputation":80.5,"firing":true,"coach":{"recruiting":40,"scouting":41,"development":42,"points":3}})");
}

}  // namespace
}  // namespace bt
