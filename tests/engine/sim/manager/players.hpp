#pragma once
// Hand-built players for the manager's tests: every rating the same unless a test changes it.

#include <cstdint>

#include "engine/sim/model.hpp"

namespace bt::sim::test {

inline Hitter hitter(std::int64_t id, Position listed, double all = 50.0) {
    Hitter h;
    h.id = id;
    h.listed = listed;
    h.ratings.fill(all);
    return h;
}

inline Pitcher pitcher(std::int64_t id, Position listed, double all = 50.0) {
    Pitcher p;
    p.id = id;
    p.listed = listed;
    p.ratings.fill(all);
    return p;
}

}  // namespace bt::sim::test
