#pragma once
// Decimal numbers in texts: the reading of number fields and the plain shortest printing.

#include <optional>
#include <string>
#include <string_view>

namespace bt::text {

// Reads a whole text as a decimal number: optional sign, digits with an optional fraction
// ("1.", ".5"), an optional exponent; "inf", "infinity" and "nan" in any letter case, signed or not.
// Nothing else is accepted (no spaces, no hexadecimal). Too large a value reads as an infinity.
std::optional<double> parse_decimal(std::string_view text);

// The fewest digits that read back to the same value, in plain notation without an exponent;
// a whole number has no decimal point. NaN prints as "NaN", infinities as "inf" and "-inf".
std::string format_plain(double value);

}  // namespace bt::text
