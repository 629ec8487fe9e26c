#pragma once
// The data tables compiled into the program: the place list, the three name lists, the built-in
// universe's three texts, the real-world naming (a universe.json) and the initial roster templates.
// Each is a read-only block that lives as long as the process.

#include <cstdint>
#include <span>
#include <string_view>

namespace bt::data {

std::string_view places_text();
std::string_view young_first_names_text();
std::string_view adult_first_names_text();
std::string_view surnames_text();
std::string_view builtin_conferences_text();
std::string_view builtin_programs_text();
std::string_view builtin_universe_text();
std::string_view real_world_universe_text();
std::span<const std::uint8_t> roster_templates_blob();

}  // namespace bt::data
