#pragma once
// Hand-built players for the manager's tests: every rating the same unless a test changes it.

#include <cstdint>

#include "engine/sim/model.hpp"

namespace bt::test {

inline sim::Hitter hitter(std::int64_t id, Position listed, double all = 50.0) {
    sim::Hitter h;
    h.id = id;
    h.listed = listed;
    h.ratings.fill(all);
    return h;
}

inline sim::Pitcher pitcher(std::int64_t id, Position listed, double all = 50.0) {
    sim::Pitcher p;
    p.id = id;
    p.listed = listed;
    p.ratings.fill(all);
    return p;
}

}  // namespace bt::test
