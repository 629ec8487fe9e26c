#pragma once
// A conference alignment as the player sends it: every conference with its complete member list.
// The check runs over the whole alignment before anything is written, in a fixed order, and answers
// the first refusal.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

// One conference of the alignment: an existing one by id, or a new one (no id).
struct ConferenceEdit {
    std::optional<std::int64_t> id;
    std::string abbrev;
    std::string name;
    std::vector<std::int64_t> members;

    bool operator==(const ConferenceEdit&) const = default;
};

// The league may change (rules and conferences) only between seasons: from the end of the postseason
// through development.
constexpr bool league_can_change(Phase phase) { return phase >= Phase::PostseasonWrap && phase <= Phase::Development; }

// The edit with its abbreviation and name trimmed of white space.
ConferenceEdit trimmed(ConferenceEdit edit);

// The first refusal of a trimmed alignment, or none. `programs` holds every program of the league;
// `conferences` maps every conference id to its stored abbreviation.
std::optional<std::string> alignment_refusal(const std::vector<ConferenceEdit>& edits,
                                             const std::set<std::int64_t>& programs,
                                             const std::map<std::int64_t, std::string>& conferences);

}  // namespace bt

namespace bt::json {

// The keys id (optional), abbrev, name and members; other keys are ignored.
template <>
struct Reader<ConferenceEdit> {
    static ConferenceEdit read(const Json& value);
};

}  // namespace bt::json
