/*
 * Chooses which vacant programs make an offer to the user's coach. coach_reputation condenses his
 * season scores into one number, which the caller hands to plan_user_offers; that settles whether
 * the firing stands and which mode applies, then pick_job_offers filters the vacancies sorted by
 * prestige.
 */
#include "engine/career/offer_selection.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/career/prestige_order.hpp"

namespace bt {
namespace {

constexpr std::array<double, 5> kRecencyWeights{5.0, 4.0, 3.0, 2.0, 1.0};
constexpr std::size_t kMaxOffers = 3;
constexpr std::int64_t kStepUp = 5;  // the least a normal offer rises above the current program
constexpr double kReachAbove = 5.0;  // how far above his reputation a normal offer may reach

bool steps_up(std::int64_t prestige, std::int64_t current) {
    // The first test keeps current + kStepUp from overflowing, so it must stay ahead of the sum.
    return current <= std::numeric_limits<std::int64_t>::max() - kStepUp && prestige >= current + kStepUp;
}

}  // namespace

double coach_reputation(std::span<const double> scores_newest_first) {
    const std::size_t counted = std::min(scores_newest_first.size(), kRecencyWeights.size());
    double weighted = 0.0;
    double weights = 0.0;
    for (std::size_t i = 0; i < counted; ++i) {
        weighted += kRecencyWeights[i] * scores_newest_first[i];
        weights += kRecencyWeights[i];
    }
    // Dividing by the weights actually used keeps short careers on the same scale: scores 80 and
    // 60 give (5 x 80 + 4 x 60) / 9, about 71.1. With no scores the divisor would be 0.
    return counted == 0 ? 0.0 : weighted / weights;
}

std::vector<std::int64_t> pick_job_offers(std::int64_t current_prestige, bool fired,
                                          std::span<const OfferCandidate> candidates, double reputation) {
    std::vector<OfferCandidate> sorted(candidates.begin(), candidates.end());
    std::stable_sort(sorted.begin(), sorted.end(), higher_prestige_first<OfferCandidate>);
    const auto keeps = [&](const OfferCandidate& c) {
        const auto prestige = static_cast<double>(c.prestige);
        // A fired coach gets neither the step-up demand nor the extra reach.
        if (fired) return prestige <= reputation;
        return steps_up(c.prestige, current_prestige) && prestige <= reputation + kReachAbove;
    };
    std::vector<std::int64_t> picked;
    for (const OfferCandidate& c : sorted) {
        if (picked.size() == kMaxOffers) break;
        if (keeps(c)) picked.push_back(c.program_id);
    }
    // When every vacancy lies above his reputation, walking the sorted list backwards offers the
    // weakest programs, so a fired coach with any vacancy gets at least one offer.
    if (fired && picked.empty()) {
        for (auto it = sorted.rbegin(); it != sorted.rend() && picked.size() < kMaxOffers; ++it) {
            picked.push_back(it->program_id);
        }
    }
    return picked;
}

UserOffers plan_user_offers(bool fired, std::int64_t current_prestige, std::span<const OfferCandidate> vacancies,
                            double reputation) {
    const bool fired_mode = fired && !vacancies.empty();
    return {fired && vacancies.empty(), pick_job_offers(current_prestige, fired_mode, vacancies, reputation)};
}

}  // namespace bt
