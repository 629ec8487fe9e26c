/*
 * Fills a roster's gaps with new players. generate_prospects fixes the positions of the whole
 * batch, then draws a talent for each and passes it to generate_player, which adds potential and
 * ratings to the drawn identity. The positions use no random numbers and follow from the counts
 * alone; the caller's counts are advanced, so another batch with the same array carries on from
 * there.
 */
#include "engine/world/player_generation.hpp"

#include "engine/world/player_ratings.hpp"

namespace bt {
namespace {

// Cumulative shares in percent of A+ ... D+; from 97 up the grade is D-.
constexpr std::array<double, kEnumCount<Grade> - 1> kPotentialBounds{2, 5, 10, 18, 30, 44, 59, 73, 84, 92, 97};

constexpr double kProspectBaseTalent = 34.0;
constexpr double kTalentPerPrestige = 0.08;
constexpr double kProspectTalentSpread = 4.0;

}  // namespace

Grade potential_for(double u) {
    for (std::size_t g = 0; g < kPotentialBounds.size(); ++g) {
        // The bound itself belongs to the next grade: u = 10 isn't below the third bound, 10, so
        // it gets the fourth grade, B+. The cast relies on Grade being declared from best to
        // worst.
        if (kPotentialBounds[g] > u) return static_cast<Grade>(g);
    }
    return Grade::DMinus;
}

GeneratedPlayer generate_player(const WorldData& world, Position position, std::int32_t hs_class,
                                const HometownTable& local, Rng& rng, double talent) {
    GeneratedPlayer player = draw_player_identity(world, position, local, rng);
    player.potential = potential_for(rng_uniform(rng) * 100.0);
    const std::optional<std::size_t> glove = draw_secondary_glove(position, rng);
    player.ratings = ratings_in_tenths(draw_ratings(position, talent, glove, rng));
    player.hs_class = hs_class;
    return player;
}

Position next_prospect_position(const std::array<std::uint32_t, kEnumCount<Position>>& counts) {
    std::size_t best = 0;
    double best_gap = 0.0;
    for (std::size_t p = 0; p < counts.size(); ++p) {
        const double shape = kRosterShape[p];
        // The gap is relative to the shape: 6 of 9 relievers leave 1/3, while 1 of 2 shortstops
        // leaves 1/2 and wins. An overfull position has a negative gap.
        const double gap = (shape - static_cast<double>(counts[p])) / shape;
        // The first position is taken whatever its gap; otherwise a roster with all positions
        // overfull would be compared with the initial 0.0 and the least overfull one could not
        // win.
        if (p == 0 || gap > best_gap) {
            best = p;
            best_gap = gap;
        }
    }
    return static_cast<Position>(best);
}

std::vector<GeneratedPlayer> generate_prospects(const WorldData& world,
                                                std::array<std::uint32_t, kEnumCount<Position>>& counts, std::size_t n,
                                                std::int8_t prestige, std::int32_t hs_class, double lat, double lon,
                                                Rng& rng) {
    // Built once for the batch, as it takes a pass over all places.
    const HometownTable local = local_hometown_table(world, lat, lon);
    std::vector<Position> positions;
    positions.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Position position = next_prospect_position(counts);
        ++counts[enum_index(position)];
        positions.push_back(position);
    }
    // Prestige 50 gives a base of 38, prestige 99 one of 41.92.
    const double base = kProspectBaseTalent + kTalentPerPrestige * prestige;
    std::vector<GeneratedPlayer> players;
    players.reserve(n);
    for (const Position position : positions) {
        const double talent = base + kProspectTalentSpread * rng_normal(rng);
        players.push_back(generate_player(world, position, hs_class, local, rng, talent));
    }
    return players;
}

}  // namespace bt
