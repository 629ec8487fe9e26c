/*
 * Ends the year's coaching market by declining the offers left open and generating a head coach
 * for each vacant post. It belongs after the user's choice: accept_offer fills one post and
 * vacates the user's old one, which then gets its new coach here.
 */
#include "app/career/coaching_vacancies.hpp"

#include "app/career/job_offers.hpp"
#include "engine/finance/coach_salary.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/world/coaches.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

void close_coaching_vacancies(db::Connection& connection, const GameRow& game) {
    connection.execute("UPDATE job_offers SET status = 'declined' WHERE year = ?1 AND status = 'open'", game.year);
    const WorldData world = load_world_data();
    for (const OfferCandidate& job : load_open_head_jobs(connection)) {
        // Each post has a stream of its own, so the coach drawn for one program doesn't depend on
        // which others are vacant.
        Rng rng = derive_stream(static_cast<std::uint64_t>(game.seed), tags::kNewHeadCoach, game.year, job.program_id);
        const GeneratedCoach coach = generate_head_coach(world, job.prestige, rng);
        // Dividing by 3.0 keeps the fraction: ratings 70, 71 and 71 give about 70.67, not 70.
        const double average = (coach.recruiting + coach.scouting + coach.development) / 3.0;
        connection.execute(
            "INSERT INTO coaches (program_id, first_name, last_name, role, recruiting, scouting, development, salary, "
            "hired_year, hire_prestige) VALUES (?1, ?2, ?3, 'head', ?4, ?5, ?6, ?7, ?8, ?9)",
            job.program_id, coach.first_name, coach.last_name, coach.recruiting, coach.scouting, coach.development,
            founding_salary(average, true), game.year + 1, job.prestige);
    }
}

}  // namespace bt
