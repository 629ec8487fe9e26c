/*
 * Matches programs to templates by prestige, then builds each roster from its template. The index
 * assign_templates picks for a program is what generate_initial_roster expects; position, ratings,
 * potential and years come from the template, while the identity is drawn anew.
 */
#include "engine/world/initial_roster.hpp"

#include <algorithm>
#include <tuple>

#include "engine/world/hometown.hpp"
#include "engine/world/roster_templates.hpp"

namespace bt {
namespace {

struct Entry {
    std::uint8_t prestige;
    std::uint64_t key;
    std::size_t input;
};

}  // namespace

std::vector<std::size_t> assign_templates(std::span<const std::uint8_t> prestiges, std::size_t template_count,
                                          Rng& rng) {
    const std::size_t n = prestiges.size();
    std::vector<Entry> entries;
    entries.reserve(n);
    // A key is drawn for each program, tied or not, so the number of draws doesn't depend on the
    // prestiges.
    for (std::size_t i = 0; i < n; ++i) entries.push_back(Entry{prestiges[i], rng_next_u64(rng), i});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The input index settles equal keys, which makes the result independent of how std::sort
        // treats ties.
        return std::tie(a.prestige, a.key, a.input) < std::tie(b.prestige, b.key, b.input);
    });
    std::vector<std::size_t> chosen(n);
    for (std::size_t d = 0; d < n; ++d) {
        const std::size_t lo = d * template_count / n;
        // With 4 programs and 10 templates, rank 1 gets lo = 2 and hi = 5 - 1 = 4. With 8 programs
        // and 4 templates, rank 2 has lo = 1 and a band end of 1, which max lifts to 2 so that hi
        // doesn't fall below lo.
        const std::size_t hi = std::min(std::max(lo + 1, (d + 1) * template_count / n) - 1, template_count - 1);
        chosen[entries[d].input] = rng_gen_range(rng, static_cast<std::uint32_t>(lo), static_cast<std::uint32_t>(hi));
    }
    return chosen;
}

std::vector<std::size_t> assign_initial_templates(std::span<const std::uint8_t> prestiges, Rng& rng) {
    return assign_templates(prestiges, initial_roster_templates().size(), rng);
}

std::vector<GeneratedPlayer> generate_initial_roster(const WorldData& world, std::size_t template_index,
                                                     std::int32_t year, Rng& rng, double lat, double lon) {
    const RosterTemplate& roster = initial_roster_templates().at(template_index);
    const HometownTable local = local_hometown_table(world, lat, lon);
    std::vector<GeneratedPlayer> players;
    players.reserve(roster.players.size());
    for (const TemplatePlayer& source : roster.players) {
        GeneratedPlayer player = draw_player_identity(world, source.position, local, rng);
        player.ratings = source.ratings;
        player.potential = source.potential;
        // For a first season of 2030, a player with years = 2 gets 2027 and so starts in class 3.
        player.hs_class = year - 1 - static_cast<std::int32_t>(source.years);
        players.push_back(std::move(player));
    }
    return players;
}

}  // namespace bt
