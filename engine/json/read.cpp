/*
 * Words and throws the errors for JSON values that do not fit what a reader expects, and reads
 * structs given either as an object or as an array of their fields in order. The errors carry a
 * spot that later decides which byte of the value is pointed at. StructReader checks the shape
 * once in its constructor, after which its look-ups work on both forms. Unknown keys are refused
 * when the caller asks for it or while a StrictKeys lives on the same thread.
 */
#include "engine/json/read.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/json/strict_keys.hpp"

namespace bt::json {

std::string describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return fmt::format("boolean `{}`", value.get<bool>());
    case Json::value_t::number_integer: return fmt::format("integer `{}`", value.get<std::int64_t>());
    // The library keeps non-negative integers it parses as unsigned, so values above the signed
    // range are still printed in full.
    case Json::value_t::number_unsigned: return fmt::format("integer `{}`", value.get<std::uint64_t>());
    case Json::value_t::number_float: return fmt::format("floating point `{}`", value.dump());
    // The dump brings its own quotes and escapes, so none are added.
    case Json::value_t::string: return fmt::format("string {}", value.dump());
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "unit value";
    }
}

void invalid_type(const Json& value, std::string_view expected) {
    throw ReadError(fmt::format("invalid type: {}, expected {}", describe(value), expected));
}

void invalid_value(const Json& value, std::string_view expected) {
    throw ReadError(fmt::format("invalid value: {}, expected {}", describe(value), expected));
}

void invalid_length(std::size_t length, std::string_view expected, Spot spot) {
    throw ReadError(fmt::format("invalid length {}, expected {}", length, expected), spot);
}

// A field that is not there has no place of its own, so the error points at the end of the object
// that lacks it.
void missing_field(std::string_view name) { throw ReadError(fmt::format("missing field `{}`", name), Spot::close); }

namespace {

// "`a`", "`a` or `b`", "one of `a`, `b`, `c`": how a reader names what it expected.
std::string expected_list(std::span<const std::string_view> expected) {
    // An empty list must not get here; both callers word that case themselves.
    if (expected.size() == 1) return fmt::format("`{}`", expected[0]);
    if (expected.size() == 2) return fmt::format("`{}` or `{}`", expected[0], expected[1]);
    std::string list = "one of ";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        list += fmt::format("{}`{}`", i == 0 ? "" : ", ", expected[i]);
    }
    return list;
}

}  // namespace

void unknown_field(std::string_view name, const std::vector<std::string_view>& expected) {
    if (expected.empty()) throw ReadError(fmt::format("unknown field `{}`, there are no fields", name), Spot::key);
    throw ReadError(fmt::format("unknown field `{}`, expected {}", name, expected_list(expected)), Spot::key);
}

void unknown_variant(std::string_view name, std::span<const std::string_view> expected) {
    if (expected.empty()) throw ReadError(fmt::format("unknown variant `{}`, there are no variants", name));
    throw ReadError(fmt::format("unknown variant `{}`, expected {}", name, expected_list(expected)));
}

namespace {
// One switch per thread, so strict reading on one thread leaves readers on others as they were.
thread_local bool strict_keys = false;
}  // namespace

bool unknown_keys_denied() { return strict_keys; }

// Keeps the earlier state instead of assuming false, so scopes can nest: the end of an inner one
// leaves the switch on for the outer one.
StrictKeys::StrictKeys() : before_(strict_keys) { strict_keys = true; }

StrictKeys::~StrictKeys() { strict_keys = before_; }

void check_known_keys(const Json& value, std::span<const std::string_view> known,
                      const std::vector<std::string_view>& expected, bool deny) {
    // A value that is not an object passes, since it has no keys to check.
    if (!value.is_object() || !(deny || strict_keys)) return;
    for (const auto& [key, _] : value.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        try {
            unknown_field(key, expected);
        } catch (ReadError& e) {
            // Adds the key to the error's path. The catch is by reference and the bare throw
            // passes on the same error, so the addition is kept.
            e.within(key);
            throw;
        }
    }
}

StructReader::StructReader(const Json& value, std::string_view struct_name, std::vector<std::string_view> fields,
                           bool deny_unknown)
    : value_(value), expecting_(fmt::format("struct {}", struct_name)), fields_(std::move(fields)) {
    if (value_.is_object()) {
        check_known_keys(value_, fields_, fields_, deny_unknown);
        return;
    }
    if (value_.is_array()) {
        // Only too many elements are refused here. With three fields and five elements the error's
        // path ends in "3", the index of the first one too many. A short array passes, and its
        // absent fields show up as null from find.
        if (value_.size() > fields_.size()) {
            ReadError e(fmt::format("invalid length {}, expected fewer elements in array", value_.size()), Spot::extra);
            e.within(std::to_string(fields_.size()));
            throw e;
        }
        return;
    }
    invalid_type(value_, expecting_);
}

std::size_t StructReader::index_of(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i] == name) return i;
    }
    // The names come from the calling code and not from the text read, so an unlisted one is a
    // logic error and not a ReadError.
    throw std::logic_error(fmt::format("{} has no field {}", expecting_, name));
}

std::string StructReader::segment(std::string_view name) const {
    return value_.is_array() ? std::to_string(index_of(name)) : std::string(name);
}

// Null means the field is absent: no such key in an object, or an array that ends before the
// field's index.
const Json* StructReader::find(std::string_view name) const {
    if (value_.is_object()) {
        const auto it = value_.find(std::string(name));
        return it == value_.end() ? nullptr : &*it;
    }
    const std::size_t i = index_of(name);
    return i < value_.size() ? &value_[i] : nullptr;
}

void StructReader::missing(std::string_view name) const {
    if (value_.is_array()) {
        // The length named is the field's index: the third field missing from an array gives
        // "invalid length 2". This throws, so only objects reach the line below.
        invalid_length(index_of(name), fmt::format("{} with {} elements", expecting_, fields_.size()));
    }
    missing_field(name);
}

}  // namespace bt::json
