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

// A fixed number of decimals (0 to 17), rounded from the exact value with halves away from zero
// (0.3125 to three decimals is "0.313"). A value that rounds to zero has no sign, so no "-0.0" is
// shown. A value that is not finite prints as "---", the mark of a figure that has no value.
std::string format_fixed(double value, int decimals);

// The same with an explicit sign: "+" for a value that rounds to zero or above, "-" below it.
std::string format_signed_fixed(double value, int decimals);

}  // namespace bt::text
