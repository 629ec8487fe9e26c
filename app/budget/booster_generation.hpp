#pragma once
// A program's new booster, drawn on the caller's stream and written into the boosters table.

#include <cstdint>
#include <span>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/finance/booster_wish.hpp"
#include "engine/rng/rng.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

// Reads the program's current boosters, draws one new booster apart from them and inserts him with
// the joined year.
void generate_booster(db::Connection& connection, const WorldData& world, std::int64_t program_id,
                      std::int64_t prestige, std::string_view state, std::span<const FacilityLevel> facilities,
                      std::int64_t year, Rng& rng);

}  // namespace bt
