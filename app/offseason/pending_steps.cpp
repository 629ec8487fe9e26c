/*
 * Gives three steps of the phase moves empty bodies, so calling them changes nothing.
 */
#include "app/offseason/pending_steps.hpp"

namespace bt::pending {

void run_ai_training(db::Connection&, const GameRow&) {}
void change_positions(db::Connection&, std::int64_t) {}
void develop_players(db::Connection&, const GameRow&) {}

}  // namespace bt::pending
