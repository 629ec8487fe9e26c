#pragma once
// The brackets of one national stage and their hosts under the league's hosting standards.

#include <cstdint>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/postseason/seeding.hpp"

namespace bt {

// Whether the program's facilities, as of the current year, meet the standard for hosting a
// regional or a super regional.
bool meets_hosting_standard(db::Connection& connection, std::int64_t program_id, NationalStage stage);

// The teams with the first two swapped when the first cannot host the stage and the second can;
// otherwise as given (the first hosts even without meeting the standard). Fewer than two teams stay
// as they are.
std::vector<std::int64_t> choose_host(db::Connection& connection, std::vector<std::int64_t> teams, NationalStage stage);

// The stage's brackets from the seeded teams, numbered 1, 2, ... as pair_seeds splits them, all
// starting on `first_day`. With hosting standards on, regional and super hosts go through
// choose_host; cws brackets keep their seed order. Fewer than eight teams for the cws is the
// damaged-save error.
void create_stage_brackets(db::Connection& connection, std::int64_t year, NationalStage stage,
                           std::span<const std::int64_t> seeded_teams, std::int32_t first_day, bool hosting_standards);

}  // namespace bt
