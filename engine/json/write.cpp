#include "engine/json/write.hpp"

#include <charconv>
#include <cmath>

namespace bt::json {
namespace {

void append_double(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <typename BasicJson>
void append_value(const BasicJson& value, std::string& out) {
    switch (value.type()) {
    case BasicJson::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) out += ',';
            first = false;
            out += BasicJson(it.key()).dump();
            out += ':';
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
    case BasicJson::value_t::number_float: append_double(value.template get<double>(), out); return;
    default: out += value.dump(); return;
    }
}

}  // namespace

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
    append_double(value, out);
    return out;
}

}  // namespace bt::json
