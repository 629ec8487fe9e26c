/*
 * Builds a player's season-by-season ratings from his development rows. build_rating_history picks
 * the rating names from the listed position, sorts the rows by year, and reads each stored text
 * through rating_values_from_json, which relies on parse_ratings_json. Bad text does not stop the
 * build: its entry keeps year, class and OVR, with no value for any rating.
 */
#include "engine/history/rating_history.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/history/player_labels.hpp"
#include "engine/json/read.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt::history {

std::map<std::string, std::int32_t> parse_ratings_json(std::string_view text) {
    // The plain reader: it keeps the last of a repeated name, where the strict reader refuses it.
    const std::optional<json::Json> parsed = json::parse_lenient(text);
    if (!parsed || !parsed->is_object()) return {};
    const json::Json& value = *parsed;
    std::map<std::string, std::int32_t> ratings;
    for (const auto& [name, member] : value.items()) {
        std::int64_t number = 0;
        // Unsigned numbers are bounded in their own type first, since one above the signed 64-bit
        // range would change value when read as int64.
        if (member.is_number_unsigned()) {
            const auto u = member.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return {};
            number = static_cast<std::int64_t>(u);
        } else if (member.is_number_integer()) {
            number = member.get<std::int64_t>();
        } else {
            // One member that is not an integer discards the whole object, including the members
            // already read.
            return {};
        }
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            return {};
        }
        ratings[name] = static_cast<std::int32_t>(number);
    }
    return ratings;
}

std::vector<std::optional<std::int32_t>> rating_values_from_json(std::span<const std::string_view> names,
                                                                 std::string_view text) {
    const auto ratings = parse_ratings_json(text);
    std::vector<std::optional<std::int32_t>> values;
    values.reserve(names.size());
    for (const std::string_view name : names) {
        const auto it = ratings.find(std::string(name));
        // A name the object lacks still takes its place as none, so values stay aligned with
        // names; members outside names are ignored.
        values.push_back(it == ratings.end() ? std::nullopt : std::optional(it->second));
    }
    return values;
}

std::span<const std::string_view> rating_names(Position listed) {
    if (is_pitcher(listed)) return kPitchingRatings;
    return kHittingRatings;
}

std::int64_t following_year(std::int64_t year) {
    // Adding one to the largest year would be signed overflow, which is undefined.
    return year == std::numeric_limits<std::int64_t>::max() ? year : year + 1;
}

std::vector<RatingHistoryEntry> build_rating_history(Position listed, std::int64_t hs_class,
                                                     std::vector<DevelopmentRow> rows, bool departed,
                                                     std::optional<std::int64_t> last_season,
                                                     const CurrentRatings& current) {
    const auto names = rating_names(listed);
    const auto entry = [&](std::int64_t year, std::int32_t ovr, std::vector<std::optional<std::int32_t>> ratings) {
        return RatingHistoryEntry{year, std::string(class_label(year, hs_class)), ovr, std::move(ratings)};
    };
    std::vector<RatingHistoryEntry> history;
    // With no rows, departed and last_season have no effect, and the current ratings are taken as
    // they are, without a check against the number of names.
    if (rows.empty()) {
        history.push_back(entry(current.year, current.ovr, {current.ratings.begin(), current.ratings.end()}));
        return history;
    }
    // Stable, so rows of the same year keep their given order, and the last of them supplies the
    // closing entry.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DevelopmentRow& a, const DevelopmentRow& b) { return a.year < b.year; });
    for (const DevelopmentRow& row : rows) {
        history.push_back(entry(row.year, row.ovr_before, rating_values_from_json(names, row.ratings_before)));
    }
    const DevelopmentRow& last = rows.back();
    // Rows for 2021 and 2022 give entries for 2021, 2022 and 2023, the last from the values after
    // 2022's growth.
    history.push_back(
        entry(following_year(last.year), last.ovr_after, rating_values_from_json(names, last.ratings_after)));

    // With last_season 2022 the entry for 2023 goes. The size check keeps one entry even if all
    // lie later, so the history is never empty.
    if (departed && last_season) {
        while (history.size() > 1 && history.back().year > *last_season) history.pop_back();
    }
    return history;
}

}  // namespace bt::history
