#pragma once
// Season Review for the user's head coach: the job offers of the year, the coaching carousel and his
// evaluation view, read from the save.

#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "engine/career/carousel.hpp"
#include "engine/career/evaluation_view.hpp"
#include "engine/career/job_offer.hpp"

namespace bt {

// The year's offers, highest prestige first, equal prestige by lower program id.
std::vector<JobOffer> load_job_offers(db::Connection& connection, const GameRow& game);

// The year's departures: every head coach fired or retired at the season close, and the user's own
// evaluated stint once he leads another program. Highest prestige first, then school in byte order.
std::vector<CarouselEntry> load_carousel(db::Connection& connection, const GameRow& game, std::int64_t coach_id);

// The user's evaluation of the year. Refusals, in order: "evaluations come with Season Review",
// "choose a program first", "no evaluation this season".
EvaluationView load_evaluation_view(db::Connection& connection);

}  // namespace bt
