#pragma once
// The display name of a postseason bracket.

#include <cstdint>
#include <string>
#include <string_view>

namespace bt {

struct BracketNameParts {
    std::string_view stage{};            // as stored
    std::int64_t number = 0;             // a conference bracket: conference id * 10 + part
    std::string_view abbrev{};           // the conference's abbreviation (empty when missing)
    bool has_second_pod = false;         // the year also has the conference bracket numbered one higher
    std::string_view top_seed_school{};  // a regional or super regional's seed 1 (empty without teams)
    std::string_view series_short{};     // the naming's short series name
    std::string_view finals{};           // the naming's name of the final
};

// conference: "{abbrev} Championship" for part 0, "{abbrev} Tournament" for part 1 alone, else
// "{abbrev} Pod {part}"; regional "{school} Regional"; super "{school} Super Regional"; cws
// "{series_short} Bracket {number}"; the final and any other stage the naming's finals text.
std::string bracket_display_name(const BracketNameParts& parts);

}  // namespace bt
