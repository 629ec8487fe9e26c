#pragma once
// The coaches of a new world: each program's staff of a head coach and three assistants, rated around a
// centre set by the program's prestige, and the unemployed coaches of the pool.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enums.hpp"
#include "engine/rng/rng.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

enum class CoachRole : std::uint8_t { Head, Assistant };

template <>
struct EnumTexts<CoachRole> {
    static constexpr std::array<std::string_view, 2> kTexts{"head", "assistant"};
};

// Ratings are whole points 1-99; the names point into the tables of WorldData.
struct GeneratedCoach {
    std::string_view first_name;
    std::string_view last_name;
    std::uint8_t recruiting = 0;
    std::uint8_t scouting = 0;
    std::uint8_t development = 0;
    CoachRole role = CoachRole::Assistant;
};

// prestige * 0.3 + 35: 35 at prestige 0, 50 at 50, 64.7 at 99.
double coach_rating_centre(std::int64_t prestige);

// round(centre + 12 * n), halves away from zero, clamped to 1..99; n is a standard-normal draw.
std::uint8_t coach_rating(double centre, double n);

// The head coach first, then three assistants, each drawn in the order first name, last name,
// recruiting, scouting, development.
std::array<GeneratedCoach, 4> generate_program_coaches(const WorldData& world, std::uint8_t prestige, Rng& rng);

// A head coach for a program left without one, rated around the centre of its prestige (drawn like the
// head coach of generate_program_coaches).
GeneratedCoach generate_head_coach(const WorldData& world, std::int64_t prestige, Rng& rng);

// An assistant for the unemployed pool, ratings centred on 40.
GeneratedCoach generate_free_agent_coach(const WorldData& world, Rng& rng);

}  // namespace bt
