// The ledger's kept sums against a recount of the season rows they sum, as rows are added in any year
// order, changed and deleted, and as an existing save gets them filled; and the conference tournament
// titles kept beside the brackets against a recount of the brackets, as a tournament is played through
// its pools and final and as brackets are changed and deleted.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <tuple>
#include <unordered_map>

#include "app/game/bracket_readers.hpp"
#include "app/history/ledger_totals.hpp"
#include "app/history/season_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

struct LedgerTotals : test::SaveFixture {
    void season(std::int64_t program, std::int64_t year, const char* finish, std::int64_t conf_rank, std::int64_t w,
                std::optional<std::int64_t> conference = std::nullopt) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
            "prestige_before, prestige_after, conference_id) VALUES (?1, ?2, ?3, 20, 15, 9, ?4, NULL, ?5, ?6, 52, ?7)",
            program, year, w, conf_rank, finish, 40 + year % 10, conference);
    }

    std::int64_t bracket(std::int64_t year, std::int64_t number, std::optional<std::int64_t> champion = std::nullopt,
                         const char* stage = "conference") {
        db.execute(
            "INSERT INTO brackets (year, stage, number, format, first_day, champion_id) VALUES (?1, ?2, ?3, "
            "'double_elim', 60, ?4)",
            year, stage, number, champion);
        return db.query_value<std::int64_t>("SELECT last_insert_rowid()");
    }

    using Title = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // year, conference, champion

    // Every title as the brackets decide it, by year, then bracket number.
    std::vector<Title> recount_titles() {
        std::vector<Title> titles;
        for (const auto& row : db.query(fmt::format("SELECT b.year, b.number / 10, b.champion_id FROM brackets b "
                                                    "WHERE b.champion_id IS NOT NULL AND {} ORDER BY b.year, b.number",
                                                    kDecidesConferenceTitle))) {
            titles.push_back(row.as<std::int64_t, std::int64_t, std::int64_t>());
        }
        return titles;
    }

    // The kept titles, of every conference and of each one, and the kept counts, against the recount.
    void expect_kept_titles(const char* when) {
        const std::vector<Title> recount = recount_titles();
        std::vector<Title> kept;
        for (const ConferenceChampion& c : load_conference_champions(db)) {
            kept.emplace_back(c.year, c.conference_id, c.champion_id);
        }
        EXPECT_EQ(kept, recount) << when;
        for (const std::int64_t conference : {-1, 1, 2, 3}) {
            std::vector<Title> of_conference;
            for (const ConferenceChampion& c : load_conference_champions(db, conference)) {
                of_conference.emplace_back(c.year, c.conference_id, c.champion_id);
            }
            std::vector<Title> expected;
            for (const Title& t : recount) {
                if (std::get<1>(t) == conference) expected.push_back(t);
            }
            EXPECT_EQ(of_conference, expected) << when << ", conference " << conference;
        }
        std::map<std::int64_t, std::int64_t> counted;
        for (const auto& [year, conference, champion] : recount) ++counted[champion];
        std::map<std::int64_t, std::int64_t> counts;
        for (const auto& row : db.query("SELECT program_id, titles FROM conference_title_counts")) {
            counts[row.get<std::int64_t>(0)] = row.get<std::int64_t>(1);
        }
        EXPECT_EQ(counts, counted) << when;
    }

    // The ledger as the history rows count it, by program id.
    std::vector<history::LedgerEntry> recount() {
        history::RowsByProgram rows;
        for (history::HistoryRow& row : load_history_rows(db)) rows[row.program_id].push_back(std::move(row));
        std::unordered_map<std::int64_t, std::uint32_t> conf_tourneys;
        for (const auto& [year, conference, champion] : recount_titles()) ++conf_tourneys[champion];
        std::unordered_map<std::int64_t, std::int64_t> prestige;
        for (const auto& row : db.query("SELECT id, prestige FROM programs")) {
            prestige[row.get<std::int64_t>(0)] = row.get<std::int64_t>(1);
        }
        return history::build_ledger_entries(rows, conf_tourneys, prestige);
    }
};

TEST_F(LedgerTotals, TheKeptSumsEqualARecountAsSeasonsComeChangeAndGo) {
    // Years out of order, equal deepest finishes in different years, a finish that is no finish's name,
    // wins past the 32-bit limit, a season that carries no conference.
    season(1, 2030, "cws", 1, 30);
    season(1, 2027, "champion", 2, 41, 1);
    season(1, 2029, "champion", 1, 35);
    season(1, 2028, "cws", 3, 12);
    season(2, 2029, "bogus", 1, 3'000'000'000);
    season(2, 2028, "regional", 1, 3'000'000'000, 2);
    season(3, 2031, "finals", 4, 22);
    season(3, 2027, "super", 1, 25);
    db.execute(
        "INSERT INTO brackets (year, stage, number, format, first_day, champion_id) VALUES "
        "(2027, 'conference', 11, 'double_elim', 60, 3)");
    EXPECT_EQ(load_ledger_entries(db), recount()) << "added";

    db.execute("UPDATE seasons SET finish = 'finals', w = 50 WHERE program_id = 1 AND year = 2029");
    db.execute("UPDATE seasons SET program_id = 3 WHERE program_id = 2 AND year = 2029");
    EXPECT_EQ(load_ledger_entries(db), recount()) << "changed";

    db.execute("DELETE FROM seasons WHERE program_id = 1 AND year = 2027");
    db.execute("DELETE FROM seasons WHERE program_id = 2");
    EXPECT_EQ(load_ledger_entries(db), recount()) << "deleted";

    // What the migration runs for a save that had seasons before the sums were kept.
    db.execute("DELETE FROM program_ledger_totals");
    db.execute("INSERT INTO program_ledger_totals SELECT * FROM program_ledger_recount");
    EXPECT_EQ(load_ledger_entries(db), recount()) << "filled";
    EXPECT_EQ(load_ledger_entries(db).size(), 2U);
}

TEST_F(LedgerTotals, TheKeptConferenceTitlesEqualARecountOfTheBrackets) {
    // Conference 1 plays two pools and a final; conference 2 a single bracket; a regional's champion
    // holds no conference title; a bracket numbered below zero is a conference of its own.
    const std::int64_t pool_a = bracket(2030, 11);
    const std::int64_t pool_b = bracket(2030, 12);
    const std::int64_t single = bracket(2030, 20);
    bracket(2030, 1, 2, "regional");
    bracket(2029, -11, 1);
    expect_kept_titles("made");

    db.execute("UPDATE brackets SET champion_id = 3 WHERE id = ?1", pool_a);
    db.execute("UPDATE brackets SET champion_id = 1 WHERE id = ?1", single);
    expect_kept_titles("a pool and the single bracket decided");
    db.execute("UPDATE brackets SET champion_id = 2 WHERE id = ?1", pool_b);
    const std::int64_t final = bracket(2030, 10);
    expect_kept_titles("the pools decided, the final made");
    db.execute("UPDATE brackets SET champion_id = 2 WHERE id = ?1", final);
    expect_kept_titles("the final decided");
    EXPECT_EQ(load_conference_champions(db).size(), 3U);

    // A champion changed, a bracket moved to another year and conference, one deleted.
    db.execute("UPDATE brackets SET champion_id = 3 WHERE id = ?1", final);
    db.execute("UPDATE brackets SET year = 2031, number = 31 WHERE id = ?1", pool_b);
    expect_kept_titles("changed");
    db.execute("DELETE FROM brackets WHERE id = ?1", final);
    expect_kept_titles("the final deleted");
    db.execute("DELETE FROM brackets WHERE id = ?1", single);
    db.execute("UPDATE brackets SET stage = 'regional' WHERE number = -11");
    expect_kept_titles("deleted");

    // What the migration runs for a save that had brackets before the titles were kept.
    bracket(2032, 21, 2);
    db.execute("DELETE FROM conference_titles");
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM conference_title_counts"), 0);
    db.execute("INSERT INTO conference_titles SELECT * FROM conference_titles_recount");
    expect_kept_titles("filled");
}

}  // namespace
}  // namespace bt
