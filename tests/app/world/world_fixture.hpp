#pragma once
// Small universes for world tests: a few programs of the built-in league, with chosen prestige.

#include <initializer_list>

#include "engine/universe/universe.hpp"

namespace bt::test {

// The first two conferences of the built-in league with four programs each, their prestige set in
// order from `prestiges` while it lasts.
inline Universe small_universe(std::initializer_list<std::uint8_t> prestiges = {}) {
    const Universe builtin = builtin_universe();
    Universe universe{"Small League", builtin.naming, {builtin.conferences[0], builtin.conferences[1]}, {}};
    for (const Conference& conference : universe.conferences) {
        int taken = 0;
        for (const Program& program : builtin.programs) {
            if (program.conference == conference.abbrev && taken < 4) {
                universe.programs.push_back(program);
                ++taken;
            }
        }
    }
    auto prestige = prestiges.begin();
    for (Program& program : universe.programs) {
        if (prestige == prestiges.end()) break;
        program.prestige = *prestige++;
    }
    return universe;
}

}  // namespace bt::test
