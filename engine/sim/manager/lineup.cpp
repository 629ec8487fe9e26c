/*
 * Rates hitters at positions, builds a lineup from those ratings and checks a finished one.
 * auto_lineup scores each hitter at each position, fills the positions greedily, improves the
 * result by swaps and then sorts it into a batting order. position_score steers who plays where,
 * while batting_value and leadoff_value only decide the order. Positions run in kFillOrder
 * throughout, which also settles ties.
 */
#include "engine/sim/manager/lineup.hpp"

#include <algorithm>

#include "engine/core/fatal.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/sim/manager/order.hpp"
#include "engine/sim/refusal.hpp"

namespace bt::sim {
namespace {

constexpr int kMaxPasses = 20;
constexpr double kBetterBy = 1e-9;  // a change must gain more than this

// The three glove weights of a position's row: how much of its value the glove carries.
int glove_weight(std::span<const int> weights) {
    return weights[hitting::kCatcherGlove] + weights[hitting::kInfieldGlove] + weights[hitting::kOutfieldGlove];
}

}  // namespace

// The points lost per unit of glove weight for playing away from the listed position. The order of
// the tests matters: catcher and first base have one price for everybody, so the switch sees only
// the other fielding positions. A listed shortstop pays 3 at second base, 5 in the outfield and 8
// behind the plate.
int position_penalty(Position listed, Position at) {
    if (at == Position::DH || at == listed) return 0;
    if (at == Position::C) return 8;
    if (at == Position::FirstBase) return 2;
    switch (listed) {
    case Position::C: return 5;
    case Position::FirstBase: return is_infield(at) ? 4 : 5;
    case Position::SecondBase:
    case Position::SS:
    case Position::ThirdBase: return is_infield(at) ? 3 : 5;
    case Position::LF:
    case Position::CF:
    case Position::RF: return is_outfield(at) ? 3 : 5;
    default: return 6;  // DH, SP, RP
    }
}

double fielding_value(const Hitter& hitter, Position at) {
    if (is_pitcher(at)) fatal("fielding value asked for a pitcher role");
    const std::span<const int> weights = ovr_weights(at);
    double sum = 0.0;
    for (std::size_t i = 0; i < kHittingCount; ++i) sum += hitter.ratings[i] * weights[i];
    // The penalty counts only as far as the glove does at this position: with glove weights adding
    // up to 40 and a penalty of 5, the value drops by 200 / 100, or 2 points.
    const int penalty = glove_weight(weights) * position_penalty(hitter.listed, at);
    return sum / 100.0 - penalty / 100.0;
}

double position_score(const Hitter& hitter, Position at) {
    // The bonus favours the listed position when choosing, but is left out of fielding_value, so
    // comparisons made with that value do not contain it.
    return fielding_value(hitter, at) + (at == hitter.listed ? kListedBonus : 0.0);
}

double batting_value(const Hitter& hitter) {
    const auto& r = hitter.ratings;
    return ((0.35 * r[hitting::kContact] + 0.35 * r[hitting::kPower]) + 0.2 * r[hitting::kEye]) +
           0.1 * r[hitting::kSpeed];
}

double leadoff_value(const Hitter& hitter) {
    const auto& r = hitter.ratings;
    return (0.3 * r[hitting::kContact] + 0.4 * r[hitting::kEye]) + 0.3 * r[hitting::kSpeed];
}

std::vector<Assignment> auto_lineup(std::span<const Hitter> hitters) {
    if (hitters.size() < kLineupSize) throw StaffRefusal("need nine hitters");
    const std::size_t n = hitters.size();

    // score[h][i]: hitter h at the i-th position of the fill order.
    std::vector<std::array<double, kLineupSize>> score(n);
    for (std::size_t h = 0; h < n; ++h) {
        for (std::size_t i = 0; i < kLineupSize; ++i) score[h][i] = position_score(hitters[h], kFillOrder[i]);
    }

    // Greedy fill: each position in turn takes the best free hitter; ties go to the later one.
    std::vector<bool> free(n, true);
    std::array<std::size_t, kLineupSize> holder{};
    for (std::size_t i = 0; i < kLineupSize; ++i) {
        std::optional<std::size_t> best;
        for (std::size_t h = 0; h < n; ++h) {
            if (free[h] && (!best || ranks_at_least(score[h][i], score[*best][i]))) best = h;
        }
        // There is always a free hitter here, because at least nine were given and fewer than nine
        // are taken.
        holder[i] = *best;
        free[*best] = false;
    }

    // Improvement passes: swap two holders, or bring in a free hitter, when it gains.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool changed = false;
        for (std::size_t i = 0; i < kLineupSize; ++i) {
            for (std::size_t j = i + 1; j < kLineupSize; ++j) {
                const std::size_t x = holder[i];
                const std::size_t y = holder[j];
                // Compares the sum of both positions, so one may get worse if the other gains
                // more: scores of 60 and 50 give way to 58 and 55. The small margin keeps rounding
                // noise from swapping equal pairs back and forth.
                if (score[y][i] + score[x][j] > score[x][i] + score[y][j] + kBetterBy) {
                    std::swap(holder[i], holder[j]);
                    changed = true;
                }
            }
            for (std::size_t b = 0; b < n; ++b) {
                if (free[b] && score[b][i] > score[holder[i]][i] + kBetterBy) {
                    // The displaced holder becomes free again and can win another position later
                    // in this pass or in the next, which is why passes repeat until one changes
                    // nothing.
                    free[holder[i]] = true;
                    holder[i] = b;
                    free[b] = false;
                    changed = true;
                }
            }
        }
        if (!changed) break;
    }

    // Batting order: best batting value first (stable from the fill order), then the best leadoff man
    // among places 3 to 6 moves to the top.
    std::vector<Assignment> order;
    order.reserve(kLineupSize);
    for (std::size_t i = 0; i < kLineupSize; ++i) order.push_back({holder[i], kFillOrder[i]});
    std::stable_sort(order.begin(), order.end(), [&](const Assignment& a, const Assignment& b) {
        return ranks_above(batting_value(hitters[a.hitter]), batting_value(hitters[b.hitter]));
    });
    // Indexes 2 to 5 are places three to six. The two best bats are not considered for leadoff,
    // and a tie goes to the later man.
    std::size_t leadoff = 2;
    for (std::size_t k = 3; k <= 5; ++k) {
        if (ranks_at_least(leadoff_value(hitters[order[k].hitter]), leadoff_value(hitters[order[leadoff].hitter]))) {
            leadoff = k;
        }
    }
    // Moves one man to the top and shifts those before him down a place, keeping their order: with
    // leadoff 4, A B C D E F becomes E A B C D F.
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(leadoff),
                order.begin() + static_cast<std::ptrdiff_t>(leadoff) + 1);
    return order;
}

// Returns the first rule broken as text, or nothing when the lineup is valid. The size is checked
// first, so the later tests deal with exactly nine entries.
std::optional<std::string_view> check_lineup(std::span<const Assignment> order) {
    if (order.size() != kLineupSize) return "a lineup needs nine hitters";
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            if (order[i].hitter == order[j].hitter) return "a player can only bat once";
        }
    }
    for (const Position p : kFillOrder) {
        const auto held =
            std::count_if(order.begin(), order.end(), [p](const Assignment& a) { return a.position == p; });
        if (held != 1) return "every position and DH needs exactly one player";
    }
    return std::nullopt;
}

}  // namespace bt::sim
