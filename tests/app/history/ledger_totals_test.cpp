// The ledger's kept sums against a recount of the season rows they sum, as rows are added in any year
// order, changed and deleted, and as an existing save gets them filled.

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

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

    // The ledger as the history rows count it, by program id.
    std::vector<history::LedgerEntry> recount() {
        history::RowsByProgram rows;
        for (history::HistoryRow& row : load_history_rows(db)) rows[row.program_id].push_back(std::move(row));
        std::unordered_map<std::int64_t, std::uint32_t> conf_tourneys;
        for (const ConferenceChampion& champion : load_conference_champions(db)) ++conf_tourneys[champion.champion_id];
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

}  // namespace
}  // namespace bt
