#pragma once
// The data tables compiled into the program: the place list and the three name lists. Each is a
// read-only block that lives as long as the process.

#include <string_view>

namespace bt::data {

std::string_view places_text();
std::string_view young_first_names_text();
std::string_view adult_first_names_text();
std::string_view surnames_text();

}  // namespace bt::data
