#pragma once
// The seasons in which a single-season record fell. For each of eight counting categories the league
// record is followed through the years' season leaders: the first three seasons with a leader only
// set the mark, and from the fourth on a leader who beats the standing mark strictly breaks it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/history/timeline_story.hpp"

namespace bt::history {

struct RecordCategory {
    std::string_view column;  // the season-total column it counts
    std::string_view label;   // its name in the headline
};

// The categories, in the order of a year's record stories.
inline constexpr std::array<RecordCategory, 8> kRecordCategories{{
    {"hr", "home run"},
    {"h", "hits"},
    {"rbi", "RBI"},
    {"sb", "stolen base"},
    {"doubles", "doubles"},
    {"p_so", "strikeout"},
    {"p_w", "wins"},
    {"p_sv", "saves"},
}};

inline constexpr std::string_view kRecordBookLabel = "Record book";

// A year's leader in one category (the greatest value, the smaller player id on a tie).
struct SeasonLeader {
    std::int64_t year = 0;
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t value = 0;

    bool operator==(const SeasonLeader&) const = default;
};

// A mark beaten: the new one and the one it beat.
struct RecordBreak {
    SeasonLeader leader;  // the new mark's year, holder and value
    std::int64_t old_year = 0;
    std::int64_t old_value = 0;

    bool operator==(const RecordBreak&) const = default;
};

// The breaks of one category, in year order, from its leaders (one per year, in any order). A leader
// without a positive value neither sets the mark nor counts toward the first three seasons.
std::vector<RecordBreak> find_record_breaks(std::span<const SeasonLeader> leaders);

// The name of a record holder and the school of his program in that season.
struct RecordHolder {
    std::string name;  // first name, one blank, last name
    std::string school;
};

// Finds a holder; none when his player or program row is missing.
using RecordHolderLookup = std::function<std::optional<RecordHolder>(std::int64_t player_id, std::int64_t program_id)>;

// The "Record book" story of a break in `category`.
TimelineStory record_story(const RecordCategory& category, const RecordBreak& record, const RecordHolder& holder);

using RecordStories = std::map<std::int64_t, std::vector<TimelineStory>>;

// Every year's record stories, each year's in category order: `leaders` holds the leaders of each
// category of kRecordCategories, in that order. A break whose holder cannot be found is left out (the
// mark it set still stands for the years after it).
RecordStories season_record_stories(std::span<const std::vector<SeasonLeader>, kRecordCategories.size()> leaders,
                                    const RecordHolderLookup& holder);

}  // namespace bt::history
