#pragma once
// The computer manager's lineup: the value of a hitter at a position, the staff's nine with their
// positions and batting order, and the check that any batting order must pass. Everything works on
// indexes into the caller's list of hitters.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

// A hitter (index into the caller's list) and the position he plays.
struct Assignment {
    std::size_t hitter = 0;
    Position position = Position::C;

    friend bool operator==(const Assignment&, const Assignment&) = default;
};

// Rating points a player listed at `listed` loses on each glove rating he uses at `at`.
int position_penalty(Position listed, Position at);

// His value at one of C to DH: the position's rating weights over his ratings, less the out-of-position
// penalty on the position's glove weights. A pitcher role is a programming error.
double fielding_value(const Hitter& hitter, Position at);
// fielding_value, plus 3 at his listed position.
double position_score(const Hitter& hitter, Position at);
double batting_value(const Hitter& hitter);
double leadoff_value(const Hitter& hitter);

// The staff's nine in batting order. Fewer than nine hitters: StaffRefusal "need nine hitters".
std::vector<Assignment> auto_lineup(std::span<const Hitter> hitters);

// None when the batting order is valid, else the first failing rule's text.
std::optional<std::string_view> check_lineup(std::span<const Assignment> order);

}  // namespace bt::sim
