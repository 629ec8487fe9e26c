#pragma once
// The JSON form of the league rules: one object with the seven keys in declared order. Reading
// takes the keys in any order, gives a missing key its default and skips keys it does not know;
// an array is read by position, missing trailing items taking their defaults.

#include "engine/core/enum_json.hpp"
#include "engine/json/read.hpp"
#include "engine/league/rules.hpp"

namespace bt {

// The compact object with the seven keys in order.
json::OrderedJson write_rules(const Rules& rules);

}  // namespace bt

namespace bt::json {

template <>
struct Reader<Rules> {
    static Rules read(const Json& value);
};

}  // namespace bt::json
