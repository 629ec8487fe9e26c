/*
 * Turns a year's playing time into growth and records its effect. Plate appearances and outs
 * become one share per player, the share becomes a factor, and the factor times the program's
 * multiplier scales the growth of his rating set. Each result depends only on the inputs, not on
 * the order of rows or players.
 */
#include "engine/development/development.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"
#include "engine/core/saturating.hpp"
#include "engine/development/rating_sets.hpp"
#include "engine/development/training_pick.hpp"
#include "engine/json/write.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/rng/purpose_tags.hpp"

namespace bt {
namespace {

// A share of 0.12 (an everyday player's) earns the full bonus.
constexpr double kFullShare = 0.12;

// Sorting first fixes the order in which the fractions are added, since floating-point sums can
// change in the last bits with the order. Totals need a full pass before any fraction can be
// taken. A player with 60 of 600 for one program and 30 of 600 for another gets 0.1 + 0.05 = 0.15.
void add_shares(std::span<const PlayingTimeRow> rows, std::map<std::int64_t, double>& shares) {
    std::vector<PlayingTimeRow> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end(), [](const PlayingTimeRow& a, const PlayingTimeRow& b) {
        return std::tie(a.player_id, a.program_id, a.amount) < std::tie(b.player_id, b.program_id, b.amount);
    });
    std::map<std::int64_t, std::int64_t> totals;
    for (const PlayingTimeRow& row : sorted) {
        std::int64_t& total = totals[row.program_id];
        total = add_saturating(total, row.amount);
    }
    for (const PlayingTimeRow& row : sorted) {
        // Holding the total to at least 1 avoids dividing by zero when a program's rows are all
        // zero.
        const std::int64_t total = std::max<std::int64_t>(totals.at(row.program_id), 1);
        shares[row.player_id] += static_cast<double>(row.amount) / static_cast<double>(total);
    }
}

}  // namespace

// Both kinds add into the same map, so a player who bats and pitches is credited for both.
std::map<std::int64_t, double> playing_time_shares(std::span<const PlayingTimeRow> plate_appearances,
                                                   std::span<const PlayingTimeRow> outs) {
    std::map<std::int64_t, double> shares;
    add_shares(plate_appearances, shares);
    add_shares(outs, shares);
    return shares;
}

// A share of 0.06 reaches half of the full share and gives 0.9 + 0.2 * 0.5 = 1.0, which leaves
// growth unchanged.
double playing_time_factor(double share) {
    double reached = share / kFullShare;
    if (!(reached > 0.0)) reached = 0.0;  // NaN too
    reached = std::min(reached, 1.0);
    return 0.9 + 0.2 * reached;
}

double development_multiplier(Position position, const std::optional<GrowthMultipliers>& program, double share) {
    const double base = program ? multiplier_for(position, *program) : 1.0;
    return base * playing_time_factor(share);
}

std::string ratings_object(Position position, std::span<const std::int32_t> tenths) {
    const std::span<const std::string_view> columns = rating_columns(position);
    if (tenths.size() != columns.size()) fatal(fmt::format("wrong rating set for {}", to_text(position)));
    json::OrderedJson object = json::OrderedJson::object();
    // The ordered object keeps the keys in column order, so the same ratings always give the same
    // text.
    for (std::size_t i = 0; i < columns.size(); ++i) object[std::string(columns[i])] = whole_points(tenths[i]);
    return json::write_text(object);
}

// The "before" values must be taken first, because develop_ratings overwrites out.ratings in
// place; the caller's player is left as he was.
DevelopedPlayer develop_player(const DevelopingPlayer& player, const std::optional<GrowthMultipliers>& program,
                               double share, std::uint64_t seed, std::int64_t year, const GrowthParams& params) {
    DevelopedPlayer out;
    out.ratings = player.ratings;
    out.record.player_id = player.id;
    out.record.year = year;
    out.record.ovr_before = player_ovr(player.position, out.ratings);
    out.record.ratings_before = ratings_object(player.position, out.ratings);

    // The stream is derived from the seed, year and player id, so developing players in another
    // order gives the same growth.
    Rng rng = derive_stream(seed, tags::kDevelopment, year, player.id);
    develop_ratings(out.ratings, player.position, player.grade, development_multiplier(player.position, program, share),
                    params, rng);

    out.record.ovr_after = player_ovr(player.position, out.ratings);
    out.record.ratings_after = ratings_object(player.position, out.ratings);
    return out;
}

}  // namespace bt
