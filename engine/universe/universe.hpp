#pragma once
// The universe model: a league template of conferences and programs with its naming.
// Records carry no ids: a program is known by its school, a conference by its abbreviation,
// and both lists keep the order of their source.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

// Display names of the national tournament, its series and the awards.
struct Naming {
    std::string playoff;
    std::string series;
    std::string series_short;
    std::string series_trip;
    std::string finals;
    std::string player_of_year;
    std::string pitcher_of_year;
    std::string freshman_of_year;
    std::string coach_of_year;
    std::string all_american;
    std::string all_conference;
    std::string gold_glove;
    std::string silver_slugger;

    bool operator==(const Naming&) const = default;
};

// The thirteen naming keys in their fixed order (also the JSON key order).
inline constexpr std::array<std::string_view, 13> kNamingKeys = {
    "playoff",        "series",          "series_short",     "series_trip",   "finals",
    "player_of_year", "pitcher_of_year", "freshman_of_year", "coach_of_year", "all_american",
    "all_conference", "gold_glove",      "silver_slugger",
};

// The naming's text under the key at `index` of kNamingKeys.
std::string& naming_text(Naming& naming, std::size_t index);
const std::string& naming_text(const Naming& naming, std::size_t index);

struct Conference {
    std::string abbrev;
    std::string name;

    bool operator==(const Conference&) const = default;
};

struct Program {
    std::string conference;  // the abbrev of its conference, matched exactly
    std::string school;
    std::string nickname;
    std::string city;
    std::string state;
    double lat = 0.0;
    double lon = 0.0;
    std::uint8_t prestige = 0;
    std::string primary;    // "#rrggbb"
    std::string secondary;  // "#rrggbb"

    bool operator==(const Program&) const = default;
};

struct Universe {
    std::string name;
    Naming naming;
    std::vector<Conference> conferences;
    std::vector<Program> programs;

    bool operator==(const Universe&) const = default;
};

// The default naming, also the built-in universe's.
Naming default_naming();

// The id and name of the universe compiled into the program.
inline constexpr std::string_view kBuiltinUniverseId = "builtin";
inline constexpr std::string_view kBuiltinUniverseName = "Fictional D1";

// The built-in universe, rebuilt from its embedded texts on every call (equal on every call).
Universe builtin_universe();

}  // namespace bt
