#pragma once
// One typed JSON reading layer for command arguments, stored JSON and universe files.
// Errors carry the reader's message ("invalid type: string \"x\", expected i64", "missing field `id`", ...)
// so every caller reports bad JSON the same way.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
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

// Where in the value at `path` a reading error lies, for the position of errors read from a text.
enum class Spot {
    value,  // the value itself: the end of a scalar, the opening bracket of an object or array
    close,  // the closing bracket of the object or array (a missing field, too short an array)
    key,    // the key that names the member at `path` (an unknown field)
    extra,  // the array element at `path` that is one too many ("trailing characters" in a text)
};

struct ReadError : std::runtime_error {
    explicit ReadError(const std::string& message, Spot spot = Spot::value) : std::runtime_error(message), spot(spot) {}

    // Names the member or element that was being read: called on the way out, innermost first.
    void within(std::string segment) { path.insert(path.begin(), std::move(segment)); }

    std::vector<std::string> path;  // keys and array indices from the outermost value
    Spot spot;
};

// How a value shows in a message: "string \"x\"", "integer `5`", "map", "sequence", ...
std::string describe(const Json& value);

[[noreturn]] void invalid_type(const Json& value, std::string_view expected);
[[noreturn]] void invalid_value(const Json& value, std::string_view expected);
[[noreturn]] void invalid_length(std::size_t length, std::string_view expected, Spot spot = Spot::close);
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
    if constexpr (std::is_same_v<T, std::int64_t>)
        return "i64";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "i32";
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return "i16";
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return "i8";
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return "u64";
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return "u32";
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return "u16";
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return "u8";
    else
        return "integer";
}

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Reader<T> {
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
        for (std::size_t i = 0; i < value.size(); ++i) {
            try {
                out.push_back(Reader<T>::read(value[i]));
            } catch (ReadError& e) {
                e.within(std::to_string(i));
                throw;
            }
        }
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

// Reads a record given as an object of named fields or as an array of its fields in order. Keys the
// record does not name are ignored unless `deny_unknown` is set or they are denied (strict_keys.hpp).
class StructReader {
public:
    StructReader(const Json& value, std::string_view struct_name, std::vector<std::string_view> fields,
                 bool deny_unknown = false);

    template <typename T>
    T field(std::string_view name) const {
        const Json* v = find(name);
        if (v == nullptr) missing(name);
        return read_member<T>(name, *v);
    }

    // An absent key (or a missing trailing array element) reads as none.
    template <typename T>
    std::optional<T> optional_field(std::string_view name) const {
        const Json* v = find(name);
        if (v == nullptr || v->is_null()) return std::nullopt;
        return read_member<T>(name, *v);
    }

    // An absent key (or a missing trailing array element) takes the fallback; a present one,
    // null included, must read as T.
    template <typename T>
    T field_or(std::string_view name, T fallback) const {
        const Json* v = find(name);
        if (v == nullptr) return fallback;
        return read_member<T>(name, *v);
    }

    bool has(std::string_view name) const { return find(name) != nullptr; }

private:
    template <typename T>
    T read_member(std::string_view name, const Json& v) const {
        try {
            return Reader<T>::read(v);
        } catch (ReadError& e) {
            e.within(segment(name));
            throw;
        }
    }

    const Json* find(std::string_view name) const;
    std::string segment(std::string_view name) const;
    [[noreturn]] void missing(std::string_view name) const;
    std::size_t index_of(std::string_view name) const;

    const Json& value_;
    std::string expecting_;
    std::vector<std::string_view> fields_;
};

// How deeply arrays and objects may nest in any JSON text this program reads. Nothing it stores or
// takes nests half as deep; the limit keeps a hostile text from costing memory and stack that grow
// with its depth.
inline constexpr std::size_t kMaxNesting = 64;

// Refuses a text whose arrays and objects nest deeper than kMaxNesting, with the position of the
// first bracket too many: "nesting deeper than 64 levels at line {} column {}". One pass over the
// text; brackets inside strings are text.
void check_nesting(std::string_view text);

// The library's own lenient reading (a key given twice keeps its last value) within the nesting
// limit: none when the text is not JSON or nests too deeply.
std::optional<Json> parse_lenient(std::string_view text);

// Parses one JSON value from a text: white space around it is allowed, anything else after it is
// "trailing characters", a key given twice in one object is "duplicate field `{}`", and nesting
// beyond the limit is refused before anything is built. Every error ends with " at line {} column {}".
Json parse(std::string_view text);

// parse for a text that may hold no more than `max_values` values (each array, object and scalar,
// however nested, counts one): the first value too many ends the reading with "more than {max_values}
// values at line {} column {}", so what is built of a text never grows past that many values.
Json parse(std::string_view text, std::size_t max_values);

// Where each value of a parsed text lies, for the positions of reading errors.
class Positions {
public:
    struct Span {
        std::size_t start = 0;    // first byte of the value
        std::size_t end = 0;      // last byte of the value
        std::size_t key_end = 0;  // last byte of the key naming it (members of objects)
    };
    void record(const std::vector<std::string>& path, Span span);
    void set_end(const std::vector<std::string>& path, std::size_t end);
    // The byte an error points at, or none when its value was not recorded.
    std::optional<std::size_t> offset_of(const ReadError& error) const;

private:
    static std::string key(const std::vector<std::string>& path);
    std::map<std::string, Span> spans_;
};

struct ParsedText {
    Json value;
    Positions positions;
};
ParsedText parse_with_positions(std::string_view text);

// "{message} at line {} column {}" for the byte at `offset` of the text (lines and columns from 1).
std::string at_position(std::string_view message, std::string_view text, std::size_t offset);

// The error of reading a parsed text, with its position appended.
ReadError located(const ReadError& error, const ParsedText& parsed, std::string_view text);

// Reads a T from a JSON text: parse errors and reading errors alike carry their position.
template <typename T>
T read_text(std::string_view text) {
    const ParsedText parsed = parse_with_positions(text);
    try {
        return Reader<T>::read(parsed.value);
    } catch (const ReadError& e) {
        throw located(e, parsed, text);
    }
}

}  // namespace bt::json
