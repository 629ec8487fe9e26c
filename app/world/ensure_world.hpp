#pragma once
// Run on every open and right after creation: gives a save without programs its world, and fills in
// what creation leaves to it or what older saves lack. Each step tests for its data first, so a
// complete save costs a few queries.

#include "app/db/connection.hpp"

namespace bt {

// Programs' default colours, or the whole world when there are no programs; facilities, personas,
// reserves, boosters and salaries; head coaches' tenure; the frozen ranks of the year's recruits; the
// award history and the Mount Rushmore faces. Stops at the first error; what was done stays.
void ensure_world(db::Connection& connection);

}  // namespace bt
