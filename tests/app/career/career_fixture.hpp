#pragma once
// The test save with the user at North State (program 1, head coach 1 "Hal Hoyt"), and writers of
// the season rows, evaluations and offers that the season close would have stored.

#include <string>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt::test {

struct CareerFixture : SaveFixture {
    CareerFixture() { db.execute("UPDATE game SET user_program_id = 1 WHERE id = 1"); }

    void phase(const std::string& name) { db.execute("UPDATE game SET phase = ?1 WHERE id = 1", name); }

    void season(std::int64_t program, std::int64_t year, int w, int l, const std::string& finish,
                std::optional<std::int64_t> rpi, std::int64_t before, std::int64_t after, int conf_rank = 2) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
            "prestige_before, prestige_after) VALUES (?1, ?2, ?3, ?4, 0, 0, ?5, ?6, ?7, ?8, ?9)",
            program, year, w, l, conf_rank, rpi, finish, before, after);
    }

    void evaluation(std::int64_t coach, std::int64_t year, std::int64_t program, double grade, int security,
                    const std::string& outcome = "kept", double score = 60.0, int points = 0) {
        db.execute(
            "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
            "outcome, points) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1, ?8, ?9)",
            coach, year, program, score - grade, score, grade, security, outcome, points);
    }

    void offer(std::int64_t year, std::int64_t program, const std::string& status = "open") {
        db.execute("INSERT INTO job_offers (year, program_id, status) VALUES (?1, ?2, ?3)", year, program, status);
    }
};

}  // namespace bt::test
