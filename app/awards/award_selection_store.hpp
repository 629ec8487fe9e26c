#pragma once
// The year's player awards, finalists and coach awards, chosen from the archived season and stored.
// Each replaces every row of its year; none opens a transaction, so a failure is left to the
// caller's, which rolls the whole change back.

#include <cstdint>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/awards/award_candidate.hpp"
#include "engine/awards/award_selection.hpp"

namespace bt {

// Every player_seasons row of `year` as an award candidate, with his fielding there that year. The
// listed position and the conference are the player's and the program's as they are now. A listed
// position that is no code is the damaged-save error.
std::vector<AwardCandidate> load_award_candidates(db::Connection& connection, std::int64_t year);

// Stores the records in their order.
void insert_awards(db::Connection& connection, std::int64_t year, std::span<const AwardRecord> records);

// Replaces the year's finalists, chosen from these candidates.
void select_award_finalists(db::Connection& connection, std::int64_t year, std::span<const AwardCandidate> candidates);

// Replaces the year's awards and then its finalists.
void select_awards(db::Connection& connection, std::int64_t year);

// Replaces the year's coach awards, chosen from the head coaches evaluated for it whose program won
// or lost a game.
void select_coach_awards(db::Connection& connection, std::int64_t year);

}  // namespace bt
