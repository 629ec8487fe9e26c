#pragma once
// Decoding of one named command argument into its declared type.

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/json/read.hpp"
#include "engine/json/strict_keys.hpp"

namespace bt {

// The framework's argument error; its text is the answer.
struct ArgError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refuses a key of the argument object that the command does not take: "invalid args `{key}` for
// command `{command}`: command {command} has no key {key}". Arguments that are no object pass.
inline void check_arg_keys(const json::Json& args, std::span<const std::string_view> keys, std::string_view command) {
    if (!args.is_object()) return;
    for (const auto& [key, _] : args.items()) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        throw ArgError(
            fmt::format("invalid args `{}` for command `{}`: command {} has no key {}", key, command, command, key));
    }
}

template <typename T>
struct is_optional : std::false_type {};
template <typename T>
struct is_optional<std::optional<T>> : std::true_type {};

// Reads `key` from the argument object. A missing required key, a value of the wrong kind or out of
// range, or a key that a record within the value does not have gives "invalid args `{key}` for command
// `{command}`: {reason}". Optional keys take null and absence as none.
template <typename T>
T decode_arg(const json::Json& args, std::string_view key, std::string_view command) {
    const json::Json* value = nullptr;
    if (args.is_object()) {
        if (auto it = args.find(std::string(key)); it != args.end()) value = &*it;
    }
    if (value == nullptr) {
        if constexpr (is_optional<T>::value) {
            return std::nullopt;
        } else {
            throw ArgError(fmt::format("invalid args `{}` for command `{}`: command {} missing required key {}", key,
                                       command, command, key));
        }
    }
    try {
        const json::StrictKeys strict;
        return json::read<T>(*value);
    } catch (const json::ReadError& e) {
        throw ArgError(fmt::format("invalid args `{}` for command `{}`: {}", key, command, e.what()));
    }
}

}  // namespace bt
