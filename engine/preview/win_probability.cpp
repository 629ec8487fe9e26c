#include "engine/preview/win_probability.hpp"

#include <cmath>

namespace bt {
namespace {

constexpr double kSlope = 0.22;           // per point of power difference
constexpr double kFirstNamedTerm = 0.14;  // what being named first (at home) is worth

}  // namespace

double win_probability(double first_power, double second_power) {
    return 1.0 / (1.0 + std::exp(-(kSlope * (first_power - second_power) + kFirstNamedTerm)));
}

}  // namespace bt
