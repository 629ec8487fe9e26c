#include "engine/text/number.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/text/unicode.hpp"

namespace bt::text {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// True when the text (sign already removed) is digits, a fraction and an exponent in decimal form.
bool is_decimal_form(std::string_view s) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < s.size() && is_digit(s[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return false;
    }
    return i == s.size();
}

// The magnitude of a finite value to `decimals` places, halves away from zero, and whether any digit
// of the result is not zero. The binary value is first written with enough guard digits that a
// half-way case shows as a 5 followed by zeros (a double close to a half-way point, but not on it,
// is further from it than the guard digits can hide).
std::pair<std::string, bool> rounded_magnitude(double value, int decimals) {
    constexpr int kGuardDigits = 40;
    decimals = std::clamp(decimals, 0, 17);
    const int precision = decimals + kGuardDigits;
    std::string text(400, '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::fixed, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    const std::size_t point = text.find('.');
    const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals);
    const bool round_up = text[keep] >= '5';
    text.resize(decimals == 0 ? point : keep);
    if (round_up) {
        std::size_t i = text.size();
        bool carry = true;
        while (carry && i > 0) {
            --i;
            if (text[i] == '.') continue;
            if (text[i] == '9') {
                text[i] = '0';
            } else {
                ++text[i];
                carry = false;
            }
        }
        if (carry) text.insert(text.begin(), '1');
    }
    const bool nonzero = text.find_first_of("123456789") != std::string::npos;
    return {text, nonzero};
}

}  // namespace

std::optional<double> parse_decimal(std::string_view text) {
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    const std::string word = to_ascii_lower(body);
    if (word == "inf" || word == "infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (word == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (!is_decimal_form(body)) return std::nullopt;
    // The C library reads the validated form; out of range gives an infinity or zero, as wanted.
    const std::string copy(body);
    const double value = std::strtod(copy.c_str(), nullptr);
    return negative ? -value : value;
}

std::string format_plain(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Shortest round-trip digits in scientific form, then laid out without the exponent.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(point));
    }
    return out;
}

std::string format_fixed(double value, int decimals) {
    if (!std::isfinite(value)) return "---";
    auto [text, nonzero] = rounded_magnitude(value, decimals);
    return nonzero && value < 0 ? "-" + text : text;
}

std::string format_signed_fixed(double value, int decimals) {
    if (!std::isfinite(value)) return "---";
    auto [text, nonzero] = rounded_magnitude(value, decimals);
    return (nonzero && value < 0 ? "-" : "+") + text;
}

}  // namespace bt::text
