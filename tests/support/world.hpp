#pragma once
// The embedded generation tables, parsed once for all the tests of a binary.

#include "engine/world/world_data.hpp"

namespace bt::test {

inline const WorldData& world_data() {
    static const WorldData world = load_world_data();
    return world;
}

}  // namespace bt::test
