#pragma once
// The checks every accepted universe passes; each reports the first problem it finds.

#include <optional>
#include <string>

#include "engine/universe/problem.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

inline constexpr std::size_t kMinPrograms = 8;
inline constexpr std::size_t kMaxPrograms = 512;
inline constexpr std::size_t kMinConferencePrograms = 4;
inline constexpr std::size_t kMaxAbbrevChars = 10;
inline constexpr std::size_t kMaxNamingChars = 100;
inline constexpr std::uint8_t kMaxPrestige = 99;

// A problem message for one conference, or none.
std::optional<std::string> validate_conference(const Conference& conference);

// A problem message for one program, or none.
std::optional<std::string> validate_program(const Program& program);

// True for "#" followed by six hexadecimal digits in either case.
bool is_hex_color(std::string_view text);

// The first problem of the whole universe (never with a file or line), or none.
std::optional<Problem> validate_universe(const Universe& universe);

}  // namespace bt
