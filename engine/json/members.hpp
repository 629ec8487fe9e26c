#pragma once
// Answer objects and arrays written in one pass. `object[key] = value` looks the key up among those
// already written before it adds it, and grows the object one member at a time; in a list of
// thousands of rows that is most of the cost of writing it. A writer that gives each key once can
// reserve its members up front and append them without the look-up.

#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/json/read.hpp"

namespace bt::json {

// Appending past the library's own insert would leave a member without its parent link.
static_assert(!JSON_DIAGNOSTICS, "members are appended without the parent links diagnostics keep");

// An empty object with room for `members` members.
inline OrderedJson object_with_room(std::size_t members) {
    OrderedJson object = OrderedJson::object();
    object.get_ref<OrderedJson::object_t&>().reserve(members);
    return object;
}

// An empty array with room for `elements` elements.
inline OrderedJson array_with_room(std::size_t elements) {
    OrderedJson array = OrderedJson::array();
    array.get_ref<OrderedJson::array_t&>().reserve(elements);
    return array;
}

// Appends `key` with `value` to the object without looking for the key: the caller writes each key
// of an object once.
template <typename Value>
void append_member(OrderedJson& object, std::string_view key, Value&& value) {
    auto& members = static_cast<OrderedJson::object_t::Container&>(object.get_ref<OrderedJson::object_t&>());
    members.emplace_back(std::string(key), OrderedJson(std::forward<Value>(value)));
}

}  // namespace bt::json
