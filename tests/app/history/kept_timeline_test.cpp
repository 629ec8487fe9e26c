// The timeline's kept stories over a long made-up history of the test world (twelve programs, thirty
// closed years, every kind of story): filed a year at a time or all at once they are the stories the
// season rows give, the timeline answers the same from them as from every season row, and a closed year
// changed by hand sends it back to the season rows.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <variant>

#include "app/history/kept_timeline.hpp"
#include "app/history/season_rows.hpp"
#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

constexpr std::int64_t kFirstYear = 2000;
constexpr std::int64_t kLastYear = 2029;
constexpr std::int64_t kPrograms = 12;

struct KeptTimeline : test::SaveFixture {
    void SetUp() override {
        for (std::int64_t id = 4; id <= kPrograms; ++id) {
            db.execute(
                "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
                "roster_limit) VALUES (?1, ?2, ?3, 'Hawks', 'Town', 'TS', 30.0, -90.0, 50, 34)",
                id, id % 2 + 1, fmt::format("School {}", id));
        }
        write_history();
        // The kept records stand for the closed years, the last of which has the one archived player season.
        db.execute("INSERT INTO player_seasons (player_id, year, program_id) VALUES (1, ?1, 1)", kLastYear);
        db.execute("UPDATE kept_records SET built = 1, usable = 1, through_year = ?1 WHERE id = 1", kLastYear);
        db.execute("DELETE FROM kept_stale");
    }

    // Program 1 is the strongest, program 12 the weakest; each year has one champion, one runner-up and
    // two more at the cws stage, an RPI that mostly follows strength, and a preseason No. 1 that is
    // mostly one of the first three (a row the timeline shows anyway) and sometimes any program.
    void write_history() {
        std::mt19937 random(55);
        const auto below = [&](std::uint32_t n) { return static_cast<std::int64_t>(random() % n); };
        for (std::int64_t year = kFirstYear; year <= kLastYear; ++year) {
            std::vector<std::pair<std::int64_t, std::int64_t>> strength;  // (drawn strength, program)
            for (std::int64_t id = 1; id <= kPrograms; ++id)
                strength.emplace_back((kPrograms - id) * 3 + below(30), id);
            std::sort(strength.rbegin(), strength.rend());
            for (std::size_t place = 0; place < strength.size(); ++place) {
                const std::int64_t id = strength[place].second;
                const char* finish = place == 0   ? "champion"
                                     : place == 1 ? "finals"
                                     : place < 4  ? "cws"
                                     : place < 6  ? "super"
                                     : place < 8  ? "regional"
                                     : place < 9  ? "conference"
                                                  : "none";
                const std::optional<std::int64_t> rpi =
                    below(10) == 0 ? std::nullopt : std::optional<std::int64_t>(1 + place * 3 + below(20));
                const std::int64_t before = 40 + below(20);
                db.execute(
                    "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
                    "prestige_before, prestige_after, conference_id) VALUES (?1, ?2, ?3, ?4, 12, 12, ?5, ?6, ?7, ?8, "
                    "?9, ?10)",
                    id, year, 20 + below(25), 10 + below(25), place < 3 ? 1 : 1 + below(6), rpi, finish, before,
                    before - 4 + below(12), id % 2 + 1);
            }
            const std::int64_t top = below(5) == 0 ? 1 + below(kPrograms) : strength[below(3)].second;
            db.execute("INSERT INTO preseason_rankings VALUES (?1, ?2, 1, 0, 0, 0, 0, 0)", year, top);
        }
    }

    std::string timeline() { return test::result_of(ctx, "history_timeline").dump(); }

    // Every kept row, in key order.
    std::string kept_rows() {
        std::string rows;
        for (const char* sql :
             {"SELECT * FROM timeline_years ORDER BY year", "SELECT * FROM timeline_stories ORDER BY year, place"}) {
            for (const auto& row : db.query(sql)) {
                for (const db::Value& value : row.values()) {
                    rows += std::visit(
                        [](const auto& v) -> std::string {
                            using V = std::decay_t<decltype(v)>;
                            if constexpr (std::is_same_v<V, std::int64_t>)
                                return std::to_string(v);
                            else if constexpr (std::is_same_v<V, std::string>)
                                return v;
                            else
                                return "null";
                        },
                        value);
                    rows += ' ';
                }
                rows += '\n';
            }
        }
        return rows;
    }
};

// The stories the season rows give for every year.
history::YearStories detected(db::Connection& db) {
    std::vector<history::StorySeason> seasons;
    for (const history::HistoryRow& row : load_history_rows(db)) seasons.push_back(history::story_season(row));
    return history::detect_stories_by_year(seasons);
}

TEST_F(KeptTimeline, FiledAYearAtATimeOrAllAtOnceTheyAreTheStoriesOfTheSeasonRows) {
    EXPECT_FALSE(load_kept_stories(db).has_value()) << "none filed yet";
    rebuild_kept_timeline(db);
    const auto kept = load_kept_stories(db);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, detected(db));
    std::set<history::StoryKind> kinds;
    for (const auto& [year, stories] : *kept) {
        for (const history::Story& story : stories) kinds.insert(history::story_kind(story));
    }
    EXPECT_EQ(kinds.size(), std::variant_size_v<history::Story>) << "every kind of story is kept and read back";

    const std::string all_at_once = kept_rows();
    db.execute("DELETE FROM timeline_stories");
    db.execute("DELETE FROM timeline_years");
    db.execute("UPDATE kept_records SET stories_through = NULL WHERE id = 1");
    for (std::int64_t year = kFirstYear; year <= kLastYear; ++year) keep_timeline_year(db, year);
    EXPECT_EQ(kept_rows(), all_at_once);
    EXPECT_EQ(load_kept_stories(db), kept);
}

// A year's stories read only its programs' pasts as far back as they look; a past with years missing,
// or with a season the history leaves out (its conference unknown), still gives them as every row does.
TEST_F(KeptTimeline, FiledAYearAtATimeOverPastsWithGapsTheyAreTheStoriesOfTheSeasonRows) {
    db.execute("PRAGMA foreign_keys = OFF");
    for (const char* change : {"DELETE FROM seasons WHERE program_id = 5 AND year IN (2010, 2011, 2020)",
                               "DELETE FROM seasons WHERE year = 2000 AND program_id > 1",
                               "DELETE FROM seasons WHERE program_id = 9 AND year % 7 = 3",
                               "UPDATE seasons SET conference_id = 99 WHERE program_id = 2 AND year IN (2012, 2025)",
                               "UPDATE seasons SET conference_id = 99 WHERE year = 2000"}) {
        db.execute(change);
        db.execute("DELETE FROM kept_stale");  // the other kept records filed again
        db.execute("DELETE FROM timeline_stories");
        db.execute("DELETE FROM timeline_years");
        db.execute("UPDATE kept_records SET stories_through = NULL WHERE id = 1");
        for (std::int64_t year = kFirstYear; year <= kLastYear; ++year) keep_timeline_year(db, year);
        const auto kept = load_kept_stories(db);
        ASSERT_TRUE(kept.has_value()) << change;
        EXPECT_EQ(*kept, detected(db)) << change;
    }
}

TEST_F(KeptTimeline, TheTimelineAnswersTheSameFromThemAsFromEverySeasonRow) {
    const std::string from_rows = timeline();
    repair_kept_timeline(db);
    ASSERT_TRUE(load_kept_stories(db).has_value());
    EXPECT_EQ(timeline(), from_rows);
}

TEST_F(KeptTimeline, AClosedYearChangedByHandIsReadFromTheSeasonRowsUntilFiledAgain) {
    rebuild_kept_timeline(db);
    for (const char* change : {"UPDATE seasons SET finish = 'none' WHERE year = 2010 AND finish = 'champion'",
                               "UPDATE preseason_rankings SET program_id = 12 WHERE year = 2011"}) {
        db.execute(change);
        EXPECT_FALSE(load_kept_stories(db).has_value()) << change;
        const std::string from_rows = timeline();
        db.execute("DELETE FROM kept_stale");  // the other kept records filed again
        rebuild_kept_timeline(db);
        ASSERT_TRUE(load_kept_stories(db).has_value());
        EXPECT_EQ(timeline(), from_rows) << change;
    }
}

TEST_F(KeptTimeline, AStoredKindThatNamesNoneIsADamagedSave) {
    rebuild_kept_timeline(db);
    db.execute("UPDATE timeline_stories SET kind = 10 WHERE year = 2020 AND place = 0");
    EXPECT_EQ(test::error_of(test::call(ctx, "history_timeline")), "save file is damaged: timeline story kind 10");
}

}  // namespace
}  // namespace bt
