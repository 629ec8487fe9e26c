#pragma once
// Writing a universe's programs and conferences as the CSV texts its reader reads back.

#include <string>
#include <vector>

#include "engine/universe/universe.hpp"

namespace bt {

inline constexpr const char* kProgramsHeader =
    "conference,school,nickname,city,state,lat,lon,prestige,primary,secondary";
inline constexpr const char* kConferencesHeader = "abbrev,name";

std::string write_programs_csv(const std::vector<Program>& programs);
std::string write_conferences_csv(const std::vector<Conference>& conferences);

}  // namespace bt
