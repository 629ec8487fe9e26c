#pragma once
// The two changes of the league between seasons: new rules, and a new conference alignment. Each
// checks everything before it writes and answers with the league read back afterwards.

#include <vector>

#include "app/db/connection.hpp"
#include "app/league/league_view.hpp"
#include "engine/league/alignment.hpp"

namespace bt {

// Stores the rules (the stored coach_firing stays whatever the rules say) once they pass their checks.
League change_league_rules(db::Connection& connection, Rules rules);

// Writes the whole alignment in one transaction once every edit has passed its checks.
League realign_conferences(db::Connection& connection, std::vector<ConferenceEdit> edits);

}  // namespace bt
