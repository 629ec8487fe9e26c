#pragma once
// The test save in recruiting week 1 of 2030 with the user at program 1 (head coach 1, recruiting 50;
// assistants 4 and 5, recruiting 30 and 100) and a class of starred recruits 100 to 109.

#include <string>

#include "support/save_fixture.hpp"

namespace bt::test {

struct RecruitingWeek : SaveFixture {
    RecruitingWeek() {
        db.execute("UPDATE game SET phase = 'recruiting', recruiting_week = 1, user_program_id = 1 WHERE id = 1");
        for (std::int64_t id = 100; id < 110; ++id) {
            db.execute(
                "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, "
                "hs_class, hometown, home_state, home_lat, home_lon, potential, contact, power, eye, speed, c_glove, "
                "if_glove, of_glove, arm, stars) VALUES (?1, NULL, 'recruit', 'Rex', 'Rook', 'CF', 'R', 'R', 2030, "
                "'Northtown', 'NS', 40.5, -90.25, 'B', 500, 500, 500, 500, 500, 500, 500, 500, 3)",
                id);
        }
    }

    // The program's books of `year` with this recruiting allocation.
    void budget(std::int64_t program_id, std::int64_t recruiting, std::int64_t year = 2030) {
        db.execute(
            "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, "
            "university, salaries, scholarships, upkeep, travel, recruiting) "
            "VALUES (?1, ?2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?3)",
            program_id, year, recruiting);
    }

    std::int64_t count(const std::string& sql) { return db.query_value<std::int64_t>(sql); }
};

}  // namespace bt::test
