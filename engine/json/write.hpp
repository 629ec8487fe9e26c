#pragma once
// Compact JSON text: no blank between tokens, keys in the value's own order, and every double in the
// shortest decimal form that reads back to the same double, always with a digit after the point
// (55.3, 60.0, 54.459999999999994). The library's own dump may print a longer form of a double.
//
// The append_ functions write one token at the end of a text, exactly as write_text writes it inside a
// value: an answer with many rows is written straight from them with these, with no value tree between.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/read.hpp"

namespace bt::json {

std::string write_text(const OrderedJson& value);
std::string write_text(const Json& value);

// The shortest round-trip form of a double as above; a value that is not finite is written as null.
std::string double_text(double value);

void append_double(std::string& out, double value);
void append_integer(std::string& out, std::int64_t value);
void append_unsigned(std::string& out, std::uint64_t value);
// A string in quotes, escaped as the library escapes it (UTF-8 kept as it is; text that is not UTF-8 is
// the library's type_error).
void append_string(std::string& out, std::string_view text);
// `"key":`.
void append_key(std::string& out, std::string_view key);

// An optional value as itself, or null when absent.
template <typename T>
OrderedJson nullable(const std::optional<T>& value) {
    return value ? OrderedJson(*value) : OrderedJson(nullptr);
}

// The same, taking the value over instead of copying it.
template <typename T>
OrderedJson nullable(std::optional<T>&& value) {
    return value ? OrderedJson(std::move(*value)) : OrderedJson(nullptr);
}

}  // namespace bt::json
