/*
 * Turns stored years, a status text and game counts into the words and position a player page
 * shows. For a departed player, the result of last_college_season goes into profile_labels, which
 * compares it with the fourth season after hs_class to tell "graduated" from "left". The functions
 * keep no state between calls, and the labels are views of string literals, so they stay valid
 * after the call.
 */
#include "engine/history/player_labels.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/ratings/ratings.hpp"

namespace bt::history {
namespace {

constexpr std::array<std::string_view, 4> kClasses{"FR", "SO", "JR", "SR"};
constexpr std::string_view kNoClass = "--";

// The season of a four-year career that ends it.
constexpr std::int64_t kSeniorSeason = 4;
constexpr std::uint32_t kPitcherAppearances = 6;

}  // namespace

// With hs_class 2020, year 2021 gives k = 0 and "FR", 2024 gives 3 and "SR", while 2020 (-1) and
// 2025 (4) fall outside the table.
std::string_view class_label(std::int64_t year, std::int64_t hs_class) {
    // Taken wide, so that no stored year can overflow the difference.
    const __int128 k = static_cast<__int128>(year) - hs_class - 1;
    if (k < 0 || k >= static_cast<__int128>(kClasses.size())) return kNoClass;
    return kClasses[static_cast<std::size_t>(k)];
}

std::int64_t last_college_season(std::int64_t hs_class, std::optional<std::int64_t> last_listed_season,
                                 std::optional<std::int64_t> last_development_year, std::int64_t first_season,
                                 std::int64_t last_closed_season) {
    // Taken wide, so that no stored year can overflow.
    using Wide = __int128;
    const Wide first_college = Wide{hs_class} + 1;
    Wide season =
        last_development_year ? Wide{*last_development_year} + 1 : std::max(first_college, Wide{first_season});
    if (last_listed_season) season = std::max(season, Wide{*last_listed_season});
    // The upper limits come after the maximum, so they win over a later listed season: class 2020
    // developed in 2024 gives 2025, cut to 2024, or to 2023 if that is the last closed season.
    season = std::min({season, Wide{hs_class} + kSeniorSeason, Wide{last_closed_season}});
    constexpr Wide kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr Wide kHighest = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::clamp(season, kLowest, kHighest));
}

ProfileLabels profile_labels(std::string_view stored_status, std::int64_t hs_class, std::int64_t year,
                             std::optional<std::int64_t> last_season) {
    if (stored_status == "rostered") {
        // Must come before the rostered return: class_label would give "--" for this year, as k is
        // -1.
        if (hs_class == year) return {"incoming", "IN", false, false};
        return {"rostered", class_label(year, hs_class), false, true};
    }
    if (stored_status == "departed") {
        // Without a last season the player counts as "left".
        const bool graduated =
            last_season && static_cast<__int128>(*last_season) == static_cast<__int128>(hs_class) + kSeniorSeason;
        return {graduated ? "graduated" : "left", kNoClass, false, false};
    }
    if (stored_status == "unsigned") return {"unsigned", kNoClass, true, false};
    return {"recruit", kNoClass, true, false};
}

std::optional<Position> playing_position(Position listed, const PositionGames& games) {
    if (is_pitcher(listed)) {
        if (games.appearances < kPitcherAppearances) return std::nullopt;
        // Doubling avoids a rounded half, and the 64-bit type keeps it from wrapping: of 7
        // appearances, 4 starts give SP (8 >= 7), 3 give RP (6 < 7).
        const Position role = 2 * std::uint64_t{games.starts} >= games.appearances ? Position::SP : Position::RP;
        if (role == listed) return std::nullopt;
        return role;
    }
    std::vector<PositionCount> counts;
    // The index is cast straight to Position, so the order of games.at must match the enum's first
    // nine values.
    for (std::size_t i = 0; i < games.at.size(); ++i) counts.push_back({static_cast<Position>(i), games.at[i]});
    return suggest_position(listed, counts);
}

}  // namespace bt::history
