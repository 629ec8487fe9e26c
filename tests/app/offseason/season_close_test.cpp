/*
 * Runs the close of a season on a seven-program league of hand-written rows and checks what it
 * leaves behind. The fixture fills conferences, programs, games and brackets; close_season_records
 * then turns them into rows of seasons and new prestige values in programs. Each test closes 2027
 * first and reads back afterwards, through season() for the stored row and prestige() for the live
 * program. Rows of 2026 and a game without a score are mixed in, so a close that ignored the year
 * or counted open games would give other numbers.
 */
#include "app/offseason/season_close.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/app_error.hpp"
#include "support/save_db.hpp"

namespace bt {
namespace {

constexpr std::int64_t kYear = 2027;

// The fields stand in the order that season() returns them and the case table lists them. Most are
// plain integers filled by position, so swapping two of them would still compile.
struct SeasonRow {
    std::int64_t w, l, conf_w, conf_l, conf_rank;
    // Empty for a program without a finished game, which gets a NULL rank and not a last place.
    std::optional<std::int64_t> rpi_rank;
    std::string finish;
    std::int64_t prestige_before, prestige_after, conference_id;

    // Compares every field, so one EXPECT_EQ covers the whole stored row.
    friend bool operator==(const SeasonRow&, const SeasonRow&) = default;
};

// GoogleTest prints a mismatch through this operator, for example "1-0 conf 1-0 #1 rpi 1 champion
// 70->74 in 1".
std::ostream& operator<<(std::ostream& out, const SeasonRow& r) {
    return out << r.w << "-" << r.l << " conf " << r.conf_w << "-" << r.conf_l << " #" << r.conf_rank << " rpi "
               << (r.rpi_rank ? std::to_string(*r.rpi_rank) : "NULL") << " " << r.finish << " " << r.prestige_before
               << "->" << r.prestige_after << " in " << r.conference_id;
}

// Conference 1: programs 1-3; conference 2: programs 4-7. Two mirrored conference games (1 beats 2 and
// 4 beats 5, both at home) give 1 and 4 one RPI and 2 and 5 another; 3, 6 and 7 play nothing.
// Brackets: both pairs in their conference tournaments, 1, 2 and 4 in a regional, 1 and 4 in the final
// that 1 won; 6 played in a CWS of another year.
class SeasonCloseTest : public ::testing::Test {
protected:
    db::Connection conn = test::memory_save_with_game(7);

    void SetUp() override {
        conn.execute_script(R"sql(
            INSERT INTO conferences (id, name, abbrev) VALUES (1, 'One', 'C1'), (2, 'Two', 'C2');
            INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit)
            VALUES (1, 1, 'A', 'A', 'A', 'AA', 0, 0, 70, 34), (2, 1, 'B', 'B', 'B', 'BB', 0, 0, 50, 34),
                   (3, 1, 'C', 'C', 'C', 'CC', 0, 0, 60, 34), (4, 2, 'D', 'D', 'D', 'DD', 0, 0, 50, 34),
                   (5, 2, 'E', 'E', 'E', 'EE', 0, 0, 50, 34), (6, 2, 'F', 'F', 'F', 'FF', 0, 0, 25, 34),
                   (7, 2, 'G', 'G', 'G', 'GG', 0, 0, 15, 34);
            INSERT INTO games (year, day, stage, conference, home_id, away_id, home_runs, away_runs) VALUES
                (2027, 3, 'regular', 1, 1, 2, 5, 1), (2027, 3, 'regular', 1, 4, 5, 5, 1),
                (2027, 9, 'regular', 1, 3, 6, NULL, NULL), (2026, 3, 'regular', 1, 6, 7, 9, 0);
            INSERT INTO brackets (id, year, stage, number, format, first_day, champion_id) VALUES
                (1, 2027, 'conference', 1, 'double_elim', 99, 1), (2, 2027, 'conference', 2, 'double_elim', 99, 4),
                (3, 2027, 'regional', 1, 'double_elim', 104, 1), (4, 2027, 'final', 1, 'series', 120, 1),
                (5, 2026, 'cws', 1, 'double_elim', 115, 6);
            INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES
                (1, 1, 1), (1, 2, 2), (2, 1, 4), (2, 2, 5), (3, 1, 1), (3, 2, 4), (3, 3, 2),
                (4, 1, 1), (4, 2, 4), (5, 1, 6);
        )sql");
    }

    // The SELECT list, the type list, the bindings and the returned braces must keep one order.
    // Swapped integer columns would raise no type error and only show up as wrong values.
    SeasonRow season(std::int64_t program_id) {
        const auto row = conn.query_one(
            "SELECT w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, prestige_before, prestige_after, conference_id "
            "FROM seasons WHERE program_id = ?1 AND year = ?2",
            program_id, kYear);
        const auto [w, l, cw, cl, cr, rr, finish, before, after, conference] =
            row.as<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::optional<std::int64_t>,
                   std::string, std::int64_t, std::int64_t, std::int64_t>();
        return {w, l, cw, cl, cr, rr, finish, before, after, conference};
    }

    // Reads the live value in programs, which the close writes apart from prestige_after in
    // seasons; the tests compare the two.
    std::int64_t prestige(std::int64_t program_id) {
        return conn.query_value<std::int64_t>("SELECT prestige FROM programs WHERE id = ?1", program_id);
    }
};

TEST_F(SeasonCloseTest, OneRowPerProgramWithRecordRanksFinishAndPrestige) {
    close_season_records(conn, kYear);

    // Seven programs, so rank r has the base 1 - (r - 1) / 6.
    const struct {
        std::int64_t program;
        SeasonRow row;
        const char* why;
    } cases[] = {
        {1, {1, 0, 1, 0, 1, 1, "champion", 70, 74, 1}, "best RPI and the title: score 99, 70 -> 74.35"},
        {4, {1, 0, 1, 0, 1, 2, "finals", 50, 56, 2}, "RPI equal to 1's, higher id; lost the final"},
        {2, {0, 1, 0, 1, 2, 3, "regional", 50, 51, 1}, "conference tournament and regional: the deeper counts"},
        {5, {0, 1, 0, 1, 2, 4, "conference", 50, 48, 2}, "RPI equal to 2's, higher id"},
        {3, {0, 0, 0, 0, 3, std::nullopt, "none", 60, 53, 1}, "no finished game: score 15, 60 -> 53.25"},
        {6, {0, 0, 0, 0, 3, std::nullopt, "none", 25, 24, 2}, "23.5 rounds away from zero; another year's CWS"},
        {7, {0, 0, 0, 0, 4, std::nullopt, "none", 15, 15, 2}, "prestige equal to the score stays"},
    };
    // Prestige moves 15 percent of the way to the score: program 1 goes 70 + 0.15 * (99 - 70) =
    // 74.35, stored as 74, and program 3 goes 60 + 0.15 * (15 - 60) = 53.25, stored as 53.
    for (const auto& c : cases) {
        EXPECT_EQ(season(c.program), c.row) << "program " << c.program << ": " << c.why;
        EXPECT_EQ(prestige(c.program), c.row.prestige_after) << "program " << c.program;
    }
    // Counts without a year filter, so a row written for 2026 would be noticed too.
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM seasons"), 7);
}

TEST_F(SeasonCloseTest, KeepsTheConferenceOfTheSeason) {
    close_season_records(conn, kYear);
    // The move has to come after the close. The season row then still says 2, which it could not
    // if the conference were looked up through the program.
    conn.execute("UPDATE programs SET conference_id = 1 WHERE id = 4");
    EXPECT_EQ(season(4).conference_id, 2);
}

TEST_F(SeasonCloseTest, AClosedYearCannotCloseAgain) {
    close_season_records(conn, kYear);
    const std::string error = test::error_text([&] { close_season_records(conn, kYear); });
    // Only the start of the message is matched, because SQLite goes on to name the columns of the
    // constraint.
    EXPECT_NE(error.find("database error: UNIQUE constraint failed"), std::string::npos) << error;
    // A second step towards the same score of 99 would give 74 + 0.15 * 25 = 77.75, so 74 shows
    // that the refused close left no prestige change behind.
    EXPECT_EQ(prestige(1), 74);
}

}  // namespace
}  // namespace bt
