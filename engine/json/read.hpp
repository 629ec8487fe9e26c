#pragma once
// One typed JSON reading layer for command arguments, stored JSON and universe files.
// Errors carry the reader's message ("invalid type: string \"x\", expected i64", "missing field `id`", ...)
// so every caller reports bad JSON the same way.

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bt::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How a value shows in a message: "string \"x\"", "integer `5`", "map", "sequence", ...
std::string describe(const Json& value);

[[noreturn]] void invalid_type(const Json& value, std::string_view expected);
[[noreturn]] void invalid_value(const Json& value, std::string_view expected);
[[noreturn]] void invalid_length(std::size_t length, std::string_view expected);
[[noreturn]] void missing_field(std::string_view name);
[[noreturn]] void unknown_field(std::string_view name, const std::vector<std::string_view>& expected);
[[noreturn]] void unknown_variant(std::string_view name, std::span<const std::string_view> expected);

template <typename T>
struct Reader;  // specialised per type: static T read(const Json&)

template <typename T>
T read(const Json& value) {
    return Reader<T>::read(value);
}

template <typename T>
constexpr std::string_view integer_name() {
    if constexpr (std::is_same_v<T, std::int64_t>) return "i64";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "i32";
    else if constexpr (std::is_same_v<T, std::int16_t>) return "i16";
    else if constexpr (std::is_same_v<T, std::int8_t>) return "i8";
    else if constexpr (std::is_same_v<T, std::uint64_t>) return "u64";
    else if constexpr (std::is_same_v<T, std::uint32_t>) return "u32";
    else if constexpr (std::is_same_v<T, std::uint16_t>) return "u16";
    else if constexpr (std::is_same_v<T, std::uint8_t>) return "u8";
    else return "integer";
}

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Reader<T> {
    static T read(const Json& value) {
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                invalid_value(value, integer_name<T>());
            }
            return static_cast<T>(v);
        }
        if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                    invalid_value(value, integer_name<T>());
                }
            } else {
                if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) {
                    invalid_value(value, integer_name<T>());
                }
            }
            return static_cast<T>(v);
        }
        invalid_type(value, integer_name<T>());
    }
};

template <>
struct Reader<bool> {
    static bool read(const Json& value) {
        if (!value.is_boolean()) invalid_type(value, "a boolean");
        return value.get<bool>();
    }
};

template <>
struct Reader<double> {
    static double read(const Json& value) {
        if (!value.is_number()) invalid_type(value, "f64");
        return value.get<double>();
    }
};

template <>
struct Reader<std::string> {
    static std::string read(const Json& value) {
        if (!value.is_string()) invalid_type(value, "a string");
        return value.get<std::string>();
    }
};

template <>
struct Reader<Json> {
    static Json read(const Json& value) { return value; }
};

template <typename T>
struct Reader<std::optional<T>> {
    static std::optional<T> read(const Json& value) {
        if (value.is_null()) return std::nullopt;
        return Reader<T>::read(value);
    }
};

template <typename T>
struct Reader<std::vector<T>> {
    static std::vector<T> read(const Json& value) {
        if (!value.is_array()) invalid_type(value, "a sequence");
        std::vector<T> out;
        out.reserve(value.size());
        for (const auto& element : value) out.push_back(Reader<T>::read(element));
        return out;
    }
};

// A fixed-length array: too few elements is an invalid length, too many are trailing characters.
template <typename T, std::size_t N>
struct Reader<std::array<T, N>> {
    static std::array<T, N> read(const Json& value) {
        const std::string expected = "an array of length " + std::to_string(N);
        if (!value.is_array()) invalid_type(value, expected);
        if (value.size() < N) invalid_length(value.size(), expected);
        if (value.size() > N) throw ReadError("trailing characters");
        std::array<T, N> out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = Reader<T>::read(value[i]);
        return out;
    }
};

// Reads a record given as an object of named fields or as an array of its fields in order.
// Keys the record does not name are ignored unless `deny_unknown` is set.
class StructReader {
public:
    StructReader(const Json& value, std::string_view struct_name, std::vector<std::string_view> fields,
                 bool deny_unknown = false);

    template <typename T>
    T field(std::string_view name) const {
        const Json* v = find(name);
        if (v == nullptr) missing(name);
        return Reader<T>::read(*v);
    }

    // An absent key (or a missing trailing array element) reads as none.
    template <typename T>
    std::optional<T> optional_field(std::string_view name) const {
        const Json* v = find(name);
        if (v == nullptr || v->is_null()) return std::nullopt;
        return Reader<T>::read(*v);
    }

    bool has(std::string_view name) const { return find(name) != nullptr; }

private:
    const Json* find(std::string_view name) const;
    [[noreturn]] void missing(std::string_view name) const;
    std::size_t index_of(std::string_view name) const;

    const Json& value_;
    std::string expecting_;
    std::vector<std::string_view> fields_;
};

// Parses JSON text; a syntax error becomes a ReadError with the parser's message.
Json parse(std::string_view text);

}  // namespace bt::json
