#pragma once
// The first rosters of a new world: each program gets a roster template whose prestige rank matches its
// own, and its players are built from that template with fresh names, hands and hometowns.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/rng/rng.hpp"
#include "engine/world/generated_player.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

// One template index per program, in input order. Programs are ranked by prestige (ties by a random
// key drawn for each program in input order) and the program at rank d draws its template from the
// d-th of n equal bands of the templates, which run in prestige order.
std::vector<std::size_t> assign_templates(std::span<const std::uint8_t> prestiges, std::size_t template_count,
                                          Rng& rng);

// assign_templates over the embedded templates, on the templates stream of world creation.
std::vector<std::size_t> assign_initial_templates(std::span<const std::uint8_t> prestiges, Rng& rng);

// The 34 players of the template at `template_index` (below the template count) for a world whose
// first season is `year`, with hometowns drawn around (lat, lon); in the template's player order.
std::vector<GeneratedPlayer> generate_initial_roster(const WorldData& world, std::size_t template_index,
                                                     std::int32_t year, Rng& rng, double lat, double lon);

}  // namespace bt
