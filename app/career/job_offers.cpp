/*
 * Finds the vacant head-coaching posts and stores the offers the engine plans from them.
 * make_job_offers must run after the year's evaluations are written and the departing computer
 * coaches have left, because it reads the results of both.
 */
#include "app/career/job_offers.hpp"

#include "app/career/head_coach.hpp"
#include "app/game/save_readers.hpp"

namespace bt {

// A fired user's coach still holds his post, so his own program isn't among the jobs.
std::vector<OfferCandidate> load_open_head_jobs(db::Connection& connection) {
    std::vector<OfferCandidate> jobs;
    for (const db::Row& row : connection.query("SELECT p.id, p.prestige FROM programs p "
                                               "WHERE NOT EXISTS (SELECT 1 FROM coaches c WHERE c.program_id = p.id "
                                               "AND c.role = 'head') ORDER BY p.id")) {
        jobs.push_back({row.get<std::int64_t>(0), row.get<std::int64_t>(1)});
    }
    return jobs;
}

void make_job_offers(db::Connection& connection, std::int64_t year, std::int64_t user_program_id, bool fired) {
    const auto coach = find_head_coach(connection, user_program_id);
    if (!coach) return;
    const auto prestige =
        connection.query_value<std::int64_t>("SELECT prestige FROM programs WHERE id = ?1", user_program_id);
    const double reputation = load_coach_reputation(connection, *coach);
    const auto jobs = load_open_head_jobs(connection);
    const UserOffers plan = plan_user_offers(fired, prestige, jobs, reputation);
    // Only the outcome changes; the grade and security that led to the firing stay as graded.
    if (plan.withdraw_firing)
        connection.execute("UPDATE evaluations SET outcome = 'kept' WHERE year = ?1 AND program_id = ?2", year,
                           user_program_id);
    // The status is left to the table's default; accept_offer later looks for 'open'.
    for (const std::int64_t program_id : plan.offers)
        connection.execute("INSERT INTO job_offers (year, program_id) VALUES (?1, ?2)", year, program_id);
}

}  // namespace bt
