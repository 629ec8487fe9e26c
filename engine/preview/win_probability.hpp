#pragma once
// The chance that the first-named team of a game (the home team, or the team named first in a
// neutral-site bracket game) beats the second, from the two teams' power.

namespace bt {

// 1 / (1 + exp(-(0.22 x (first - second) + 0.14))): equal teams give the first-named 0.535, ten
// points of power in its favour 0.912.
double win_probability(double first_power, double second_power);

}  // namespace bt
