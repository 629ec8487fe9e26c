#pragma once
// An optional value as JSON: the value, or null without one.

#include <optional>

#include "engine/json/read.hpp"

namespace bt {

template <typename T>
json::OrderedJson optional_json(const std::optional<T>& value) {
    return value ? json::OrderedJson(*value) : json::OrderedJson(nullptr);
}

}  // namespace bt
