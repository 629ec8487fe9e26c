#include "engine/history/player_labels.hpp"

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

std::string_view class_label(std::int64_t year, std::int64_t hs_class) {
    // Taken wide, so that no stored year can overflow the difference.
    const __int128 k = static_cast<__int128>(year) - hs_class - 1;
    if (k < 0 || k >= static_cast<__int128>(kClasses.size())) return kNoClass;
    return kClasses[static_cast<std::size_t>(k)];
}

ProfileLabels profile_labels(std::string_view stored_status, std::int64_t hs_class, std::int64_t year,
                             std::optional<std::int64_t> last_season) {
    if (stored_status == "rostered") {
        if (hs_class == year) return {"incoming", "IN", false, false};
        return {"rostered", class_label(year, hs_class), false, true};
    }
    if (stored_status == "departed") {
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
        const Position role = 2 * std::uint64_t{games.starts} >= games.appearances ? Position::SP : Position::RP;
        if (role == listed) return std::nullopt;
        return role;
    }
    std::vector<PositionCount> counts;
    for (std::size_t i = 0; i < games.at.size(); ++i) counts.push_back({static_cast<Position>(i), games.at[i]});
    return suggest_position(listed, counts);
}

}  // namespace bt::history
