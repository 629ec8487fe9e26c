/*
 * Builds a depth chart for a lineup and applies one to rest tired starters. Both functions walk
 * the positions in the same fill order and treat hitters as indexes into the caller's list, ending
 * in a fatal error on an index outside it. The chart may name one bench hitter at several
 * positions; the conflict is settled when the chart is applied, where the earlier position in fill
 * order gets him.
 */
#include "engine/sim/manager/depth.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/fatal.hpp"
#include "engine/sim/manager/order.hpp"

namespace bt::sim {
namespace {

constexpr double kQualifyingGlove = 40.0;  // glove rating, less the penalty, a backup needs
constexpr std::uint8_t kNoBackupRestLine = 60;

struct RestLine {
    double divisor;
    double lowest;
};

// The divisor turns a gap in fielding value into points off 100, so a smaller divisor lets the
// rest line fall faster. The second number is the floor it cannot pass.
RestLine rest_line_constants(Position p) {
    if (p == Position::C) return {0.36, 75.0};
    if (p == Position::DH) return {0.24, 60.0};
    return {0.72, 90.0};
}

void check_hitter_index(std::size_t index, std::size_t count) {
    if (index >= count) fatal("a lineup names a hitter outside the list");
}

const Assignment* first_at(std::span<const Assignment> lineup, Position p) {
    const auto it = std::find_if(lineup.begin(), lineup.end(), [p](const Assignment& a) { return a.position == p; });
    return it == lineup.end() ? nullptr : &*it;
}

}  // namespace

std::vector<DepthSpot> default_depth_chart(std::span<const Hitter> hitters, std::span<const Assignment> lineup) {
    std::vector<bool> in_lineup(hitters.size(), false);
    for (const Assignment& a : lineup) {
        check_hitter_index(a.hitter, hitters.size());
        in_lineup[a.hitter] = true;
    }

    std::vector<DepthSpot> chart;
    chart.reserve(kLineupSize);
    for (const Position p : kFillOrder) {
        const std::optional<std::size_t> glove = glove_index(p);
        std::optional<std::size_t> backup;
        for (std::size_t h = 0; h < hitters.size(); ++h) {
            if (in_lineup[h]) continue;
            // The glove test applies only where the position has a glove rating; elsewhere any
            // hitter outside the lineup qualifies.
            if (glove && hitters[h].ratings[*glove] - position_penalty(hitters[h].listed, p) < kQualifyingGlove) {
                continue;
            }
            if (!backup || ranks_at_least(position_score(hitters[h], p), position_score(hitters[*backup], p))) {
                backup = h;
            }
        }

        const Assignment* starter = first_at(lineup, p);
        // The spot is kept even without a backup, so the chart has an entry for each position;
        // apply_depth_chart skips it.
        if (!backup || starter == nullptr) {
            chart.push_back({p, std::nullopt, kNoBackupRestLine});
            continue;
        }
        const RestLine constants = rest_line_constants(p);
        const double gap = fielding_value(hitters[starter->hitter], p) - fielding_value(hitters[*backup], p);
        // The closer the backup is to the starter, the sooner the starter rests. At shortstop a
        // gap of 5 gives 100 - 6.94, so 93; a gap of 10 gives 86, which is raised to 90. A backup
        // better than the starter would pass 100 and is capped there.
        const double w = std::round(100.0 - gap / constants.divisor);  // half away from zero
        const double line = std::min(100.0, std::max(constants.lowest, w));
        chart.push_back({p, backup, static_cast<std::uint8_t>(line)});
    }
    return chart;
}

std::vector<Assignment> apply_depth_chart(std::span<const Hitter> hitters, std::span<const Assignment> lineup,
                                          std::span<const DepthSpot> depth) {
    std::vector<Assignment> rested(lineup.begin(), lineup.end());
    std::vector<bool> playing(hitters.size(), false);
    for (const Assignment& a : rested) {
        check_hitter_index(a.hitter, hitters.size());
        playing[a.hitter] = true;
    }

    for (const Position p : kFillOrder) {
        const auto entry =
            std::find_if(rested.begin(), rested.end(), [p](const Assignment& a) { return a.position == p; });
        const auto spot = std::find_if(depth.begin(), depth.end(), [p](const DepthSpot& d) { return d.position == p; });
        if (entry == rested.end() || spot == depth.end() || !spot->backup) continue;
        const std::size_t b = *spot->backup;
        check_hitter_index(b, hitters.size());
        const std::uint8_t starter_condition = hitters[entry->hitter].condition;
        // A rested starter stays marked as playing, so he cannot come back at another position as
        // someone's backup. The backup must also be strictly fresher: at equal condition the
        // starter plays.
        if (starter_condition < spot->rest_below && starter_condition < hitters[b].condition && !playing[b]) {
            entry->hitter = b;
            playing[b] = true;
        }
    }
    return rested;
}

}  // namespace bt::sim
