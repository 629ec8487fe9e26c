#pragma once
// Which vacant programs offer the user's head coach their job when a season closes: his reputation,
// and the pick of at most three programs from it and his current program's prestige.

#include <cstdint>
#include <span>
#include <vector>

namespace bt {

// A program whose head-coach post is vacant.
struct OfferCandidate {
    std::int64_t program_id = 0;
    std::int64_t prestige = 0;

    friend bool operator==(const OfferCandidate&, const OfferCandidate&) = default;
};

// The recency-weighted mean of a coach's season scores, newest first: weights 5, 4, 3, 2, 1 over at
// most the five newest, divided by the weights of the scores present; 0 without any score.
double coach_reputation(std::span<const double> scores_newest_first);

// At most three program ids, in the order picked, from the candidates sorted by prestige (highest
// first, equal prestige by lower id). Normal mode: the first three with prestige >= current + 5 and
// <= reputation + 5. Fired mode: the first three with prestige <= reputation, or when there are none
// the three weakest, weakest first (equal prestige by higher id). No candidates, no offers.
std::vector<std::int64_t> pick_job_offers(std::int64_t current_prestige, bool fired,
                                          std::span<const OfferCandidate> candidates, double reputation);

// The season close's offers to the user's head coach.
struct UserOffers {
    bool withdraw_firing = false;      // he was fired but no post is vacant: his outcome becomes kept
    std::vector<std::int64_t> offers;  // the offering programs, in the order to store them

    friend bool operator==(const UserOffers&, const UserOffers&) = default;
};

// The fired mode applies when he was fired and some post is vacant; a firing with nothing vacant is
// withdrawn and the normal mode (which then has nothing to pick) applies.
UserOffers plan_user_offers(bool fired, std::int64_t current_prestige, std::span<const OfferCandidate> vacancies,
                            double reputation);

}  // namespace bt
