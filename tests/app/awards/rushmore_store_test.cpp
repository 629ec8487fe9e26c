/*
 * Carves mountains in a test save and reads back which faces and events were stored. A test seeds
 * face rows, builds a ranked candidate list and passes both through `carve`, which reloads the
 * stored faces before each call; the results come back as short strings that are compared whole.
 * Further tests run the backfill over archived seasons, load the careers from box lines, and ask
 * whether a mountain may skip a new carving. The fixture is built anew for each test, so rows
 * never pass from one to the next.
 */
#include "app/awards/rushmore_store.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/awards/backfill.hpp"
#include "app/awards/rushmore_tallies.hpp"
#include "app/db/transaction.hpp"
#include "support/stats_year.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using Rows = std::vector<std::string>;
// One year after the 2030 that `face` stores, so an event written by `carve` can be told from
// seeded rows.
constexpr std::int64_t kRushmoreYear = 2031;

// Qualified candidates (two seasons, 5 WAR) with the given scores; player ids are those of the
// TestSave world (1 to 6).
std::vector<RushmoreCandidate> ranking(std::initializer_list<std::pair<std::int64_t, double>> scores) {
    // The list keeps the order given and is not sorted here, so callers write their scores from
    // highest to lowest.
    std::vector<RushmoreCandidate> list;
    for (const auto& [player, score] : scores) {
        RushmoreCandidate c;
        c.player_id = player;
        c.score = score;
        c.war = 5.0;
        c.seasons = 2;
        list.push_back(c);
    }
    return list;
}

class RushmoreStoreTest : public ::testing::Test {
protected:
    // Declaration order matters: the save is built from the session, and `db` refers into the
    // save.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();

    // Writes the face row alone, without an event, so `events()` still shows just what the code
    // under test wrote. A null `picked_by` makes the face automatic.
    void face(Scope m, std::int64_t player, std::optional<std::int64_t> picked_by = std::nullopt) {
        db.execute(
            "INSERT INTO rushmore_faces (scope, scope_id, player_id, year, picked_by) VALUES (?1, ?2, ?3, 2030, ?4)",
            scope_text(m.kind), m.id, player, picked_by);
    }
    void carve(Scope m, const std::vector<RushmoreCandidate>& candidates) {
        // Loading on every call lets a second `carve` see what the first one stored. `stored` must
        // also outlive the call, because the span points into it.
        StoredFaces stored = load_rushmore_faces(db);
        // A mountain without face rows has no entry in the map, so the missing entry is passed on
        // as an empty span.
        const auto faces = stored.find(m);
        carve_mountain(
            db, kRushmoreYear, m, candidates,
            faces == stored.end() ? std::span<const StoredFace>{} : std::span<const StoredFace>(faces->second));
    }
    // "player" per face, by player id.
    Rows faces(Scope m) {
        Rows rows;
        // A picked face carries a star: player 2 reads "2" when automatic and "2*" when picked.
        for (const auto& row : db.query("SELECT player_id || IIF(picked_by IS NULL, '', '*') FROM rushmore_faces "
                                        "WHERE scope = ?1 AND scope_id = ?2 ORDER BY player_id",
                                        scope_text(m.kind), m.id))
            rows.push_back(row.get<std::string>(0));
        return rows;
    }
    // "year player>replaced" per event, in written order.
    Rows events() {
        Rows rows;
        // The scope stands between year and player, so player 6 taking the place of player 4 in
        // conference 1 reads "2031 conference:1 6>4". A dash means that nobody was replaced.
        for (const auto& row : db.query("SELECT year || ' ' || scope || ':' || scope_id || ' ' || player_id || '>' || "
                                        "IFNULL(replaced_id, '-') FROM rushmore_events ORDER BY rowid"))
            rows.push_back(row.get<std::string>(0));
        return rows;
    }
};

TEST_F(RushmoreStoreTest, AnEmptyMountainTakesItsQualifiedCandidatesBestFirst) {
    auto candidates = ranking({{3, 0.9}, {1, 0.7}, {4, 0.5}, {2, 0.4}});
    candidates[3].seasons = 1;  // a single season never qualifies
    carve(Scope::national(), candidates);
    // The fourth place stays open: player 2 is next in line but does not qualify. Faces are listed
    // by id, so the best-first order shows only in the events.
    EXPECT_EQ(faces(Scope::national()), (Rows{"1", "3", "4"}));
    EXPECT_EQ(events(), (Rows{"2031 national:0 3>-", "2031 national:0 1>-", "2031 national:0 4>-"}));
}

TEST_F(RushmoreStoreTest, NewFacesReplaceTheWeakestDepartingFaces) {
    const Scope m = Scope::conference(1);
    for (const std::int64_t player : {1, 2, 3, 4}) face(m, player);
    // A and B stay; C (3) and D (4) fall behind E (5) and F (6); C scores above D.
    auto candidates = ranking({{1, 0.9}, {2, 0.8}, {6, 0.7}, {5, 0.6}, {3, 0.3}, {4, 0.2}});
    carve(m, candidates);
    EXPECT_EQ(faces(m), (Rows{"1", "2", "5", "6"}));
    // The best newcomer is paired with the lowest-scoring leaver: 6 (0.7) takes the place of 4
    // (0.2), then 5 (0.6) that of 3 (0.3).
    EXPECT_EQ(events(), (Rows{"2031 conference:1 6>4", "2031 conference:1 5>3"}));

    carve(m, candidates);  // nothing changes: nothing is written
    EXPECT_EQ(events().size(), 2U);
}

// Player 1 is an automatic face and goes when the candidate list is empty; player 2 has a
// `picked_by` and stays without being a candidate at all.
TEST_F(RushmoreStoreTest, AMountainWithoutQualifiedCandidatesLosesItsAutomaticFacesButKeepsPicks) {
    const Scope m = Scope::program(1);
    face(m, 1);
    face(m, 2, 1);
    carve(m, {});
    EXPECT_EQ(faces(m), Rows{"2*"});
    EXPECT_TRUE(events().empty()) << "a removal alone writes no event";
}

TEST_F(RushmoreStoreTest, APlayerAPickDisplacedIsBarredFromHisProgramMountainOnly) {
    const Scope program = Scope::program(1);
    face(program, 2, 1);
    // This event is the one seeded row that names player 3 as displaced; the face row of player 2
    // does not say whose place he took.
    db.execute(
        "INSERT INTO rushmore_events (year, scope, scope_id, player_id, replaced_id, picked_by) "
        "VALUES (2030, 'program', 1, 2, 3, 1)");
    // Player 3 leads the ranking with 0.9 and two places would still be free, yet only player 1
    // joins the pick.
    carve(program, ranking({{3, 0.9}, {1, 0.5}}));
    EXPECT_EQ(faces(program), (Rows{"1", "2*"}));

    // Same ranking and same id 1, but another kind of scope: the bar must match on both kind and
    // id, so player 3 gets in here.
    carve(Scope::conference(1), ranking({{3, 0.9}, {1, 0.5}}));
    EXPECT_EQ(faces(Scope::conference(1)), (Rows{"1", "3"}));
}

TEST_F(RushmoreStoreTest, TheBackfillNeedsEmptyTablesAndTwoSeasonYears) {
    const auto season = [&](std::int64_t year) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
            "prestige_after) VALUES (1, ?1, 30, 20, 10, 5, 1, 'none', 50, 50)",
            year);
    };
    // A departed player with two strong seasons at program 1.
    db.execute("UPDATE players SET status = 'departed' WHERE id = 1");
    // Both years' lines are filed before the first backfill, so that call is held back by the
    // missing second season row and not by missing statistics. Player 3 bats 10 for 200 against
    // player 1's 120 for 200, and reaches no mountain.
    for (const std::int64_t year : {2028, 2029}) {
        db.execute(
            "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h, hr) "
            "VALUES (1, ?1, 1, 50, 200, 200, 120, 40), (3, ?1, 1, 50, 200, 200, 10, 0)",
            year);
    }
    season(2028);
    backfill_rushmore(db);
    EXPECT_TRUE(events().empty()) << "one season year";

    season(2029);
    // One event from any year is enough to stop the backfill: the count stays at this single
    // seeded row.
    db.execute("INSERT INTO rushmore_events (year, scope, scope_id, player_id) VALUES (2020, 'national', 0, 4)");
    backfill_rushmore(db);
    EXPECT_EQ(events().size(), 1U) << "the save already has a carving";

    db.execute("DELETE FROM rushmore_events");
    backfill_rushmore(db);
    // The events carry 2029, the latest season year, and player 1 enters once for each scope he
    // belongs to: national, his conference and his program.
    EXPECT_EQ(events(), (Rows{"2029 national:0 1>-", "2029 conference:1 1>-", "2029 program:1 1>-"}));
    EXPECT_EQ(faces(Scope::program(1)), Rows{"1"});

    backfill_rushmore(db);  // a second opening writes nothing
    EXPECT_EQ(events().size(), 3U);
}

// The careers skip the open year's box lines while the year has no season row: they would all be left out.
// Once its season rows are filed, its seasons count, archived or not.
TEST_F(RushmoreStoreTest, TheOpenYearCountsInTheCareersOnceItsSeasonRowsAreFiled) {
    const auto season = [&](std::int64_t program, std::int64_t year) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
            "prestige_after) VALUES (?1, ?2, 30, 20, 10, 5, 1, 'none', 50, 50)",
            program, year);
    };
    // WAR is reduced to whether it is nonzero, so the expected rows do not depend on its exact
    // value.
    const auto seasons = [&] {
        Rows rows;
        for (const RushmoreSeason& s : load_rushmore_careers(db).seasons)
            rows.push_back(fmt::format("{} {} {} {}", s.year, s.player_id, s.program_id, s.war != 0.0));
        return rows;
    };
    // Box lines for the open year are in the save from here on, but without a season row for that
    // year they must not show up in the first check.
    test::insert_stats_year(db, test::kStatsYear);
    db.execute(
        "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h, hr) VALUES (1, ?1, 1, 50, 200, 200, "
        "120, 40)",
        test::kStatsYear - 1);
    season(1, test::kStatsYear - 1);
    EXPECT_EQ(seasons(), Rows{"2029 1 1 true"});

    // This season row is the only change between the two checks, and it brings in the 2030 seasons
    // of players 1, 2 and 3 at program 1.
    season(1, test::kStatsYear);
    EXPECT_EQ(seasons(), (Rows{"2029 1 1 true", "2030 1 1 true", "2030 2 1 true", "2030 3 1 true"}));
}

// A close carves a mountain again only when what its filing changed could change its faces: here four
// automatic faces (players 1 to 4, the weakest 4) and the mountain's largest values at player 1's tally.
TEST_F(RushmoreStoreTest, AMountainKeepsItsFacesWhenNoTallyFiledCouldPassOrRescoreThem) {
    const Scope m = Scope::national();
    // Honor and team points get the same number, so one argument can bring a tally level with both
    // stored maxima of 6.0.
    const auto tally = [](std::int64_t player, double war, double points, std::uint32_t seasons) {
        RushmoreCandidate c;
        c.player_id = player;
        c.war = war;
        c.honor_points = points;
        c.team_points = points;
        c.first_year = 2026;
        c.last_year = 2029;
        c.last_program_id = 1;
        c.seasons = seasons;
        return c;
    };
    // `written` and `lowered` describe the filing; `picked_by` and `fourth_face` shape the
    // mountain it meets. `keeps` is the expected answer, true when no new carving is needed.
    struct Case {
        const char* what;
        std::vector<RushmoreCandidate> written;
        bool lowered = false;
        std::optional<std::int64_t> picked_by;  // of face 4
        bool fourth_face = true;
        bool keeps = false;
    };
    // Face 4 is the mark to pass, with 7.0 WAR and 5.0 points. A two-season tally of 6.5 and 5.0
    // stays behind it and the faces are kept; 7.5 and 5.0 passes it. With one season even 9.5 WAR
    // changes nothing, but 10.0 equals the stored maximum, and equality is enough for a new
    // carving.
    const std::vector<Case> cases{
        {"a qualified tally behind the weakest face", {tally(5, 6.5, 5.0, 2)}, false, std::nullopt, true, true},
        {"a tally before the weakest face that cannot qualify",
         {tally(5, 9.5, 0.0, 1)},
         false,
         std::nullopt,
         true,
         true},
        {"a qualified tally before the weakest face", {tally(5, 7.5, 5.0, 2)}, false, std::nullopt, true, false},
        {"a tally at the largest WAR, which it may have raised",
         {tally(5, 10.0, 0.0, 1)},
         false,
         std::nullopt,
         true,
         false},
        {"a tally at the largest award points", {tally(5, 2.0, 6.0, 1)}, false, std::nullopt, true, false},
        {"a tally taken away or lowered", {}, true, std::nullopt, true, false},
        {"a face's own tally written again", {tally(4, 7.5, 5.0, 4)}, false, std::nullopt, true, false},
        {"a mountain with a picked face", {tally(5, 2.0, 0.0, 2)}, false, 1, true, false},
        {"a mountain with a place left", {tally(5, 2.0, 0.0, 1)}, false, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // Never committed, so the rows of a case vanish at the end of its pass and the next case
        // can insert the same keys again.
        db::Transaction undone(db);
        db.execute(
            "INSERT INTO rushmore_maxima (scope, scope_id, war, honor_points, team_points) VALUES "
            "('national', 0, 10.0, 6.0, 6.0)");
        for (const auto& [player, war] :
             std::vector<std::pair<std::int64_t, double>>{{1, 10.0}, {2, 9.0}, {3, 8.0}, {4, 7.0}}) {
            db.execute(
                "INSERT INTO rushmore_tallies (scope, scope_id, player_id, war, honor_points, team_points, "
                "first_year, last_year, last_program_id, seasons) VALUES ('national', 0, ?1, ?2, ?3, ?3, "
                "2020, 2023, 1, 4)",
                player, war, player == 1 ? 6.0 : 5.0);
            // Without the fourth face, player 4 still has his tally; only his place on the
            // mountain is open.
            if (player < 4 || c.fourth_face) face(m, player, player == 4 ? c.picked_by : std::nullopt);
        }
        const StoredFaces stored = load_rushmore_faces(db);
        // The filed tallies are passed as arguments only. The tally table holds just the rows of
        // players 1 to 4.
        const FiledMountain filed{c.written, c.lowered};
        EXPECT_EQ(keeps_its_faces(db, m, filed, stored.at(m)), c.keeps) << c.what;
    }
}

}  // namespace
}  // namespace bt
