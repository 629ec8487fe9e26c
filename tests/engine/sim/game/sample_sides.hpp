#pragma once
// Generated sides of average college players for whole-game tests and benchmarks: ratings drawn
// around 50 from a seeded stream, everyone fully rested. The sides are put together by hand (not by
// the staff's rules) so that a change to those rules leaves these games as they are.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/rng/rng.hpp"
#include "engine/sim/model.hpp"

namespace bt::test {

inline double sample_rating(Rng& rng, double mean, double spread) {
    return std::clamp(mean + spread * rng_normal(rng), 20.0, 80.0);
}

inline Hand sample_hand(Rng& rng, bool may_switch) {
    const double u = rng_uniform(rng);
    if (u < 0.3) return Hand::Left;
    if (may_switch && u < 0.4) return Hand::Switch;
    return Hand::Right;
}

// Thirteen hitters (a starter at each spot and four backups) and twelve pitchers (five starters, seven
// relievers); ids count up from `first_id`. `mean` moves every rating.
inline sim::Side sample_side(std::uint64_t seed, std::int64_t first_id, double mean = 50.0) {
    Rng rng = derive_stream(seed, 0x51DE, first_id);
    const std::vector<Position> listed{Position::C,         Position::FirstBase, Position::SecondBase, Position::SS,
                                       Position::ThirdBase, Position::LF,        Position::CF,         Position::RF,
                                       Position::DH,        Position::C,         Position::SS,         Position::CF,
                                       Position::FirstBase};
    std::int64_t id = first_id;
    std::vector<sim::Hitter> hitters;
    for (const Position p : listed) {
        sim::Hitter h;
        h.id = id++;
        h.listed = p;
        h.bats = sample_hand(rng, true);
        for (double& r : h.ratings) r = sample_rating(rng, mean, 8.0);
        hitters.push_back(h);
    }
    std::vector<sim::Pitcher> pitchers;
    for (int i = 0; i < 12; ++i) {
        sim::Pitcher p;
        p.id = id++;
        p.listed = i < 5 ? Position::SP : Position::RP;
        p.throws = sample_hand(rng, false);
        for (double& r : p.ratings) r = sample_rating(rng, mean, 8.0);
        pitchers.push_back(p);
    }

    // The starters bat in the order they are listed and play their listed positions; the first starting
    // pitcher starts and the seven relievers stand in the bullpen in their order (the other starters
    // rest, as in a regular-season week).
    sim::Side side;
    for (std::size_t i = 0; i < hitters.size(); ++i) {
        if (i < 9) {
            side.lineup.push_back(sim::LineupEntry{hitters[i], hitters[i].listed});
        } else {
            side.bench.push_back(hitters[i]);
        }
    }
    side.starter = pitchers.front();
    side.bullpen.assign(pitchers.begin() + 5, pitchers.end());
    return side;
}

}  // namespace bt::test
