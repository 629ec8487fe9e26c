/*
 * Checks how a recruit's place on the signing board becomes the entry shown to a user. Seven
 * numbered programs and a map of open slots go in with a hand-written BoardPlace, and the result
 * is held against PlaceProgram values built from the same ids. The last test repeats the build
 * through a prepared table, which must give what the plain list gives.
 */
#include "engine/recruiting/commitment/place_entry.hpp"

#include <gtest/gtest.h>

#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

std::vector<RecruitProgram> programs() {
    std::vector<RecruitProgram> list;
    for (std::int64_t id = 1; id <= 7; ++id) {
        RecruitProgram p = testing::program(id);
        p.primary_color = "#00000" + std::to_string(id);
        list.push_back(p);
    }
    return list;
}

PlaceProgram shown(std::int64_t id, std::uint32_t open) {
    return {"School " + std::to_string(id), {"#00000" + std::to_string(id), std::string{kMissingColor}}, open};
}

TEST(PlaceEntry, PlaceCountsEveryOpenProgramAheadAndShowsThree) {
    const std::map<std::int64_t, std::uint32_t> slots{{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 1}, {6, 4}};
    const PlaceEntry entry = build_place_entry(programs(), slots, BoardPlace{6, {5, 1, 4, 3, 2}, 2});
    // Five programs ahead put this one sixth. In the short form below, three listed plus two
    // counted gives the same 5 + 1.
    EXPECT_EQ(entry.place, 6U);
    EXPECT_EQ(entry.out, 2U);
    EXPECT_EQ(entry.ahead, (std::vector<PlaceProgram>{shown(5, 1), shown(1, 1), shown(4, 1)}));
    EXPECT_EQ(entry.next, shown(6, 4));
    // A place that lists only the programs shown counts the others.
    EXPECT_EQ(build_place_entry(programs(), slots, BoardPlace{6, {5, 1, 4}, 2, 2}), entry);
}

TEST(PlaceEntry, LeaderWithNobodyBehind) {
    const PlaceEntry entry = build_place_entry(programs(), {{2, 1}}, BoardPlace{std::nullopt, {}, 4});
    EXPECT_EQ(entry.place, 1U);
    EXPECT_EQ(entry.out, 4U);
    EXPECT_TRUE(entry.ahead.empty());
    EXPECT_EQ(entry.next, std::nullopt);
}

TEST(PlaceEntry, MissingSlotsShowZeroAndUnknownProgramsAreLeftOut) {
    const PlaceEntry entry = build_place_entry(programs(), {}, BoardPlace{99, {7, 42}, 0});
    // Program 42 is unknown, so it is not shown, yet it still counts: 7 and 42 ahead make this
    // third place.
    EXPECT_EQ(entry.place, 3U);
    EXPECT_EQ(entry.ahead, (std::vector<PlaceProgram>{shown(7, 0)}));
    EXPECT_EQ(entry.next, std::nullopt);
}

TEST(PlaceEntry, ATableOfTheProgramsShowsWhatTheListShows) {
    const std::map<std::int64_t, std::uint32_t> slots{{1, 1}, {2, 2}, {4, 1}, {6, 4}, {7, 3}};
    const PlacePrograms table = place_programs(programs(), slots);
    // The places cover ids below, between and above those in the table, a missing next program and
    // uncounted programs ahead.
    const BoardPlace places[] = {{6, {5, 1, 4, 3, 2}, 2}, {6, {5, 1, 4}, 2, 2}, {std::nullopt, {}, 4},
                                 {99, {7, 42}, 0},        {42, {0, 3}, 1},      {1, {7}, 0, 3}};
    for (const BoardPlace& place : places) {
        EXPECT_EQ(build_place_entry(table, place), build_place_entry(programs(), slots, place))
            << place.ahead.size() << " " << place.next.value_or(-1);
    }
}

}  // namespace
}  // namespace bt::recruiting
