/*
 * Turns a JSON value tree into compact text by walking it depth first and appending each token to
 * one growing string. Scalars and keys go through the append_ functions, which callers may also
 * use alone, so both routes give the same bytes. Commas and brackets come from the tree walk only,
 * so a caller appending tokens by hand must write its own.
 */
#include "engine/json/write.hpp"

#include <charconv>
#include <cmath>

namespace bt::json {
namespace {

// Whether a string goes into its quotes as it is: printable ASCII but for the quote and the backslash.
// Any other string (with escapes, or bytes past ASCII to check as UTF-8) is written by the library.
bool plain(std::string_view text) {
    // The cast matters because char may be signed: a byte such as 0xC3 would then be negative and
    // never reach the 0x80 test. An empty text counts as plain.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

// One walk serves both JSON types. Members come out in the container's iteration order: sorted by
// key for Json, as inserted for OrderedJson. It recurses once per nesting level.
template <typename BasicJson>
void append_value(const BasicJson& value, std::string& out) {
    switch (value.type()) {
    case BasicJson::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) out += ',';
            first = false;
            append_key(out, it.key());
            append_value(it.value(), out);
        }
        out += '}';
        return;
    }
    case BasicJson::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            append_value(element, out);
        }
        out += ']';
        return;
    }
    case BasicJson::value_t::string:
        append_string(out, value.template get_ref<const typename BasicJson::string_t&>());
        return;
    case BasicJson::value_t::number_integer: append_integer(out, value.template get<std::int64_t>()); return;
    case BasicJson::value_t::number_unsigned: append_unsigned(out, value.template get<std::uint64_t>()); return;
    case BasicJson::value_t::number_float: append_double(out, value.template get<double>()); return;
    case BasicJson::value_t::boolean: out += value.template get<bool>() ? "true" : "false"; return;
    case BasicJson::value_t::null: out += "null"; return;
    default: out += value.dump(); return;
    }
}

}  // namespace

void append_double(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room and ec goes unread.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    // Keeps a whole number a double when read back: 60 converts to "60" and becomes "60.0", while
    // 1e30 gives "1e+30" and is left alone.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void append_integer(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void append_unsigned(std::string& out, std::uint64_t value) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void append_string(std::string& out, std::string_view text) {
    if (!plain(text)) {
        // The dump is finished before anything is appended, so if it throws, out is unchanged.
        out += Json(text).dump();
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void append_key(std::string& out, std::string_view key) {
    append_string(out, key);
    out += ':';
}

std::string write_text(const OrderedJson& value) {
    std::string out;
    append_value(value, out);
    return out;
}

std::string write_text(const Json& value) {
    std::string out;
    append_value(value, out);
    return out;
}

std::string double_text(double value) {
    std::string out;
    append_double(out, value);
    return out;
}

}  // namespace bt::json
