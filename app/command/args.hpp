#pragma once
// Decoding of one named command argument into its declared type.

#include <fmt/format.h>
#include <stdexcept>
#include <string_view>

#include "engine/json/read.hpp"

namespace bt {

// The framework's argument error; its text is the answer.
struct ArgError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T>
struct is_optional : std::false_type {};
template <typename T>
struct is_optional<std::optional<T>> : std::true_type {};

// Reads `key` from the argument object. A missing required key, a value of the wrong kind or out of
// range gives "invalid args `{key}` for command `{command}`: {reason}". Optional keys take null and
// absence as none.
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
        return json::read<T>(*value);
    } catch (const json::ReadError& e) {
        throw ArgError(fmt::format("invalid args `{}` for command `{}`: {}", key, command, e.what()));
    }
}

}  // namespace bt
