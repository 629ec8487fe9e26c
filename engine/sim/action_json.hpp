#pragma once
// The JSON form of a manager action: an object tagged by "kind", written with the tag first and then
// the kind's keys in their fixed order; read with its keys in any order, other keys skipped.

#include <span>
#include <string_view>

#include "engine/json/read.hpp"
#include "engine/sim/action.hpp"

namespace bt::sim {

// {"kind":"pitcher","id"} {"kind":"pinch_hit","id"} {"kind":"pinch_run","base","id"}
// {"kind":"defense","id","out"} {"kind":"switch","a","b"} {"kind":"call","call"} {"kind":"staff"}
json::OrderedJson write_action(const Action& action);

// The kinds' texts in their order: pitcher, pinch_hit, pinch_run, defense, switch, call, staff.
std::span<const std::string_view> action_kinds();

}  // namespace bt::sim

namespace bt::json {

template <>
struct Reader<sim::Action> {
    static sim::Action read(const Json& value);
};

}  // namespace bt::json
