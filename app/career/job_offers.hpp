#pragma once
// The head-coaching posts left vacant at a season close, and the offers they make the user's coach.

#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/career/offer_selection.hpp"

namespace bt {

// The programs no head coach belongs to, with their prestige, by program id.
std::vector<OfferCandidate> load_open_head_jobs(db::Connection& connection);

// Writes the year's open offers to the head coach of the user's program: none when the program has no
// head coach. When he was `fired` and some post is open the offers are those he can still get; a firing
// with no post open is withdrawn (his evaluation of the year becomes kept) and the offers are the usual
// ones.
void make_job_offers(db::Connection& connection, std::int64_t year, std::int64_t user_program_id, bool fired);

}  // namespace bt
