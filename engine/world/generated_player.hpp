#pragma once
// A newly generated player as the generators hand him to the player insert, and the draws every
// generated player starts with: names, throwing and batting hands, hometown.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/rng/rng.hpp"
#include "engine/world/hometown.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

struct GeneratedPlayer {
    std::vector<std::int32_t> ratings;  // tenths, 200-800: the hitting set for C-DH, the pitching set for SP/RP
    std::string_view first_name;        // names and places point into the tables of WorldData
    std::string_view last_name;
    Hand bats = Hand::Right;    // left, right or switch
    Hand throws = Hand::Right;  // left or right
    std::string_view hometown;
    std::string_view home_state;
    double home_lat = 0.0;
    double home_lon = 0.0;
    std::int32_t hs_class = 0;  // the year he finished high school; in season Y he is in class Y - hs_class
    Position position = Position::C;
    Grade potential = Grade::C;
};

// The chance that a player at the position throws left-handed: none for catchers and infielders other
// than first basemen.
double left_throw_probability(Position position);

// One output each: throws, then bats. A left-handed thrower bats left below 0.88, switch below 0.92,
// else right; a right-handed thrower left below 0.29, switch below 0.34, else right.
struct Hands {
    Hand throws = Hand::Right;
    Hand bats = Hand::Right;
};
Hands draw_hands(Position position, Rng& rng);

// The first draws of every generated player, in this order: first name (player first-name table), last
// name, throws, bats, hometown (local table or national). Fills the names, hands, hometown and position.
GeneratedPlayer draw_player_identity(const WorldData& world, Position position, const HometownTable& local, Rng& rng);

}  // namespace bt
