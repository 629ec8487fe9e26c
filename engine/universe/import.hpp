#pragma once
// Reading a universe from the texts of programs.csv and conferences.csv.

#include <optional>
#include <string_view>
#include <variant>

#include "engine/universe/csv.hpp"
#include "engine/universe/problem.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

inline constexpr std::uint8_t kDefaultPrestige = 40;

// Reads and checks a universe: the trimmed name, the default naming, the conferences (from their
// file, or formed from the programs' conference texts without one) and the programs. The first
// problem ends the reading.
std::variant<Universe, Problem> import_universe_files(std::string_view name, std::string_view programs_csv,
                                                      std::optional<std::string_view> conferences_csv);

// The position of the first header cell equal to the name, ASCII letter case ignored.
std::optional<std::size_t> find_column(const std::vector<std::string>& header, std::string_view name);

}  // namespace bt
