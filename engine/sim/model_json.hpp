#pragma once
// JSON forms of the game's records. Writers give objects with their keys in the documented order
// (write them as text with json::write_text so doubles keep their shortest form); readers take an
// object (keys in any order, unknown keys skipped, every key required) or an array of the values in key
// order.

#include "engine/json/read.hpp"
#include "engine/sim/model.hpp"
#include "engine/sim/readiness.hpp"
#include "engine/sim/result.hpp"

namespace bt::sim {

// {"percent", "pitches_7_days", "consecutive_days", "pitched_today", "start_available",
//  "relief_available", "start_ready_in", "relief_ready_in"}
json::OrderedJson write_readiness(const Readiness& readiness);
// {"id", "listed", "bats", "ratings" (eight numbers), "condition"}
json::OrderedJson write_hitter(const Hitter& hitter);
// {"id", "listed", "throws", "ratings" (five numbers), "readiness"}
json::OrderedJson write_pitcher(const Pitcher& pitcher);
// {"lineup" (nine [hitter, position code] pairs), "starter", "bullpen", "bench"}
json::OrderedJson write_side(const Side& side);
// {"inning", "top", "batter", "pitcher", "event", "outs", "runs", "bases", "pitches", "zone" (null when
// none), "moves" ([{"player", "from", "to"}])}
json::OrderedJson write_play(const Play& play);

}  // namespace bt::sim

namespace bt::json {

template <>
struct Reader<sim::Readiness> {
    static sim::Readiness read(const Json& value);
};
template <>
struct Reader<sim::Hitter> {
    static sim::Hitter read(const Json& value);
};
template <>
struct Reader<sim::Pitcher> {
    static sim::Pitcher read(const Json& value);
};
template <>
struct Reader<sim::LineupEntry> {
    static sim::LineupEntry read(const Json& value);
};
template <>
struct Reader<sim::Side> {
    static sim::Side read(const Json& value);
};
template <>
struct Reader<sim::Move> {
    static sim::Move read(const Json& value);
};
template <>
struct Reader<sim::Play> {
    static sim::Play read(const Json& value);
};

}  // namespace bt::json
