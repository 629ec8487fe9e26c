#include "engine/results/week_notes.hpp"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace bt {
namespace {

// Programs in school order, conference 1 (AC) and 2 (BC).
const std::vector<NoteProgram> kPrograms{
    {4, "Alder", 1}, {2, "Birch", 1}, {3, "Cedar", 2}, {1, "Dogwood", 2}, {5, "Elm", 2}, {6, "Fir", 1},
};
const std::map<std::int64_t, std::string> kAbbrevs{{1, "AC"}, {2, "BC"}};

NoteGame win(std::int32_t day, std::int64_t winner, std::int64_t loser, bool conference = false) {
    return NoteGame{day, winner, loser, 5, 2, conference};
}

std::vector<std::string> titles(const std::vector<WeekNote>& notes) {
    std::vector<std::string> out;
    for (const WeekNote& n : notes) out.push_back(n.title);
    return out;
}

TEST(WeekNotes, NewConferenceLeadersByWeek) {
    const std::vector<NoteGame> games{
        win(1, 2, 4, true),   // week 1: Birch leads AC
        win(2, 3, 1, true),   // week 1: Cedar leads BC
        win(8, 4, 6, true),   // week 2: Alder 1-1, Birch 1-0 still leads AC
        win(9, 1, 5, true),   // week 2: Dogwood 1-1
        win(10, 5, 3, true),  // week 2: Cedar 1-1, Elm 1-1: all level in BC, Cedar sorts first by school
        win(11, 1, 3, true),  // Dogwood 2-1 leads BC
    };
    EXPECT_TRUE(compose_week_notes(kPrograms, kAbbrevs, games, 1).empty());  // nobody led before week 1
    const auto notes = compose_week_notes(kPrograms, kAbbrevs, games, 2);
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(notes[0], (WeekNote{1, "Dogwood", "Conference race", "Dogwood takes first in the BC"}));
}

TEST(WeekNotes, LevelConferencePercentageGoesToTheOverallOne) {
    // Alder and Birch both 1-0 in the conference; Alder 1-1 overall, Birch 2-0.
    const std::vector<NoteGame> games{win(0, 4, 6, true), win(1, 3, 4), win(8, 2, 6, true), win(9, 2, 3)};
    EXPECT_EQ(titles(compose_week_notes(kPrograms, kAbbrevs, games, 2)),
              std::vector<std::string>{"Birch takes first in the AC"});
}

TEST(WeekNotes, MissingAbbreviationAndNotesOrderedBySchool) {
    const std::vector<NoteGame> games{win(0, 4, 2, true), win(0, 3, 5, true), win(7, 2, 4, true),
                                      win(7, 2, 6, true), win(8, 5, 3, true), win(8, 5, 1, true)};
    EXPECT_EQ(titles(compose_week_notes(kPrograms, {{2, "BC"}}, games, 2)),
              (std::vector<std::string>{"Birch takes first in the conference", "Elm takes first in the BC"}));
}

TEST(WeekNotes, WinningStreaksExtendedInTheWeek) {
    std::vector<NoteGame> games;
    auto streak = [&](std::int64_t id, int wins, std::int32_t last_day) {
        for (int i = 0; i < wins; ++i) games.push_back(win(last_day - (wins - 1 - i), id, 100 + id));
    };
    streak(4, 10, 20);  // extended in week 3
    streak(3, 8, 19);
    streak(2, 8, 18);
    streak(1, 7, 17);  // the fourth: left out
    streak(5, 9, 10);  // 9 straight, but none of them in week 3
    streak(6, 6, 20);  // 6 is no note
    std::sort(games.begin(), games.end(), [](const NoteGame& a, const NoteGame& b) { return a.day < b.day; });
    EXPECT_EQ(titles(compose_week_notes(kPrograms, kAbbrevs, games, 3)),
              (std::vector<std::string>{"Alder has won 10 straight", "Birch has won 8 straight",
                                        "Cedar has won 8 straight"}));
    // A week earlier only Elm's run (days 2-10, extended in week 2) was long enough.
    std::vector<NoteGame> through_week_2;
    for (const NoteGame& g : games) {
        if (g.day < 14) through_week_2.push_back(g);
    }
    EXPECT_EQ(titles(compose_week_notes(kPrograms, kAbbrevs, through_week_2, 2)),
              std::vector<std::string>{"Elm has won 9 straight"});
}

}  // namespace
}  // namespace bt
