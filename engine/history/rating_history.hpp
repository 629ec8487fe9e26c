#pragma once
// A player's OVR and ratings season by season, as the yearly development step left them: each stored
// development row gives the season it was played with (the values before growth), the last row also
// the coming season (the values after). The stored ratings objects are read here too.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"

namespace bt::history {

// One stored development row: the OVR and ratings (a JSON object from rating name to whole points)
// before and after the offseason's growth of `year`.
struct DevelopmentRow {
    std::int64_t year = 0;
    std::int32_t ovr_before = 0;
    std::int32_t ovr_after = 0;
    std::string ratings_before;
    std::string ratings_after;

    bool operator==(const DevelopmentRow&) const = default;
};

// The ratings object of a development row read into a map: a text that holds one JSON object (white
// space around it allowed) whose members are all integers within 32 bits; a name given twice keeps its
// last value. Any other text gives an empty map.
std::map<std::string, std::int32_t> parse_ratings_json(std::string_view text);

// One value per name, in order: the object's integer under that name, or none.
std::vector<std::optional<std::int32_t>> rating_values_from_json(std::span<const std::string_view> names,
                                                                 std::string_view text);

// The names of the rating set of a listed position: the hitting set for C to DH, the pitching set for
// SP and RP.
std::span<const std::string_view> rating_names(Position listed);

struct RatingHistoryEntry {
    std::int64_t year = 0;
    std::string class_text;  // class_label of the year
    std::int32_t ovr = 0;
    std::vector<std::optional<std::int32_t>> ratings;  // one per rating name

    bool operator==(const RatingHistoryEntry&) const = default;
};

// What the player carries now.
struct CurrentRatings {
    std::int64_t year = 0;
    std::int32_t ovr = 0;
    std::vector<std::int32_t> ratings;  // whole points, in the order of his set
};

// The player's rating history in ascending year: n rows give n + 1 entries; no row gives one entry of
// his current values. For a departed player with seasons (`last_season` the year of the last one),
// the entries after that season are dropped from the end, the first entry always kept.
std::vector<RatingHistoryEntry> build_rating_history(Position listed, std::int64_t hs_class,
                                                     std::vector<DevelopmentRow> rows, bool departed,
                                                     std::optional<std::int64_t> last_season,
                                                     const CurrentRatings& current);

// The year after `year`, held at the largest year.
std::int64_t following_year(std::int64_t year);

}  // namespace bt::history
