/*
 * Draws a player's identity from one random stream and copies the hands and hometown into the
 * player; ratings, potential and high-school year keep their defaults for the caller to fill.
 */
#include "engine/world/generated_player.hpp"

#include <array>

namespace bt {
namespace {

// C, 1B, 2B, SS, 3B, LF, CF, RF, DH, SP, RP.
constexpr std::array<double, kEnumCount<Position>> kLeftThrowProbability{0.0,  0.25, 0.0,  0.0, 0.0, 0.25,
                                                                         0.25, 0.25, 0.25, 0.3, 0.3};

Hand draw_bats(Hand throws, double u) {
    const bool lefty = throws == Hand::Left;
    // The bounds are cumulative: a right-handed thrower bats left with chance 0.29, switch with
    // 0.34 - 0.29 = 0.05 and right with 0.66.
    if (u < (lefty ? 0.88 : 0.29)) return Hand::Left;
    if (u < (lefty ? 0.92 : 0.34)) return Hand::Switch;
    return Hand::Right;
}

}  // namespace

double left_throw_probability(Position position) { return kLeftThrowProbability[enum_index(position)]; }

Hands draw_hands(Position position, Rng& rng) {
    Hands hands;
    // The comparison is strict, so a probability of 0.0 can't give a left-hander even when the
    // draw is 0.
    hands.throws = left_throw_probability(position) > rng_uniform(rng) ? Hand::Left : Hand::Right;
    hands.bats = draw_bats(hands.throws, rng_uniform(rng));
    return hands;
}

GeneratedPlayer draw_player_identity(const WorldData& world, Position position, const HometownTable& local, Rng& rng) {
    GeneratedPlayer player;
    player.first_name = draw_name(world.player_first_names, rng);
    player.last_name = draw_name(world.surnames, rng);
    const Hands hands = draw_hands(position, rng);
    player.throws = hands.throws;
    player.bats = hands.bats;
    const Place& home = draw_hometown(world, local, rng);
    // These are views, so the world tables must outlive the player.
    player.hometown = home.city;
    player.home_state = home.state;
    player.home_lat = home.lat;
    player.home_lon = home.lon;
    player.position = position;
    return player;
}

}  // namespace bt
