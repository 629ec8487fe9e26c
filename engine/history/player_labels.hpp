#pragma once
// How a player page names a player: his class in a season, his status on the page, whether his true
// ratings stay hidden, and the position he has actually been playing when it is not the one he is
// listed at.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt::history {

// A player's class in the season `year` from his high-school class year: "FR", "SO", "JR", "SR" in
// his first to fourth college season, "--" before and after.
std::string_view class_label(std::int64_t year, std::int64_t hs_class);

struct ProfileLabels {
    std::string_view status;      // "incoming", "rostered", "graduated", "left", "unsigned" or "recruit"
    std::string_view class_text;  // "IN", a class label, or "--"
    bool hidden = false;          // ratings, potential, OVR and rating history stay hidden
    bool shows_playing = false;   // the page names the position he is actually playing

    bool operator==(const ProfileLabels&) const = default;
};

// The last college season of a departed player, from what the save knows of him: the year after his
// last development (a player is developed at the end of a year to play the next), or without one his
// first college season or the save's first season, whichever is later; never before his last listed
// season, and never after his senior season nor after the last closed season. A senior who never played
// in his last year thus still has that year.
std::int64_t last_college_season(std::int64_t hs_class, std::optional<std::int64_t> last_listed_season,
                                 std::optional<std::int64_t> last_development_year, std::int64_t first_season,
                                 std::int64_t last_closed_season);

// The labels of a player with the stored status text in the season `year`; `last_season` is his last
// college season for a departed player (last_college_season), otherwise the year of the last of his
// listed seasons, none when he has none. A departed player whose last college season is his senior one is
// "graduated". Any status text other than "rostered", "departed" and "unsigned" is a recruit's.
ProfileLabels profile_labels(std::string_view stored_status, std::int64_t hs_class, std::int64_t year,
                             std::optional<std::int64_t> last_season);

// A player's games of one year: at each lineup position (C to DH, in that order) and as a pitcher.
struct PositionGames {
    std::array<std::uint32_t, 9> at{};  // games at C, 1B, 2B, SS, 3B, LF, CF, RF, DH
    std::uint32_t appearances = 0;      // pitching lines
    std::uint32_t starts = 0;           // pitching lines as the starter

    bool operator==(const PositionGames&) const = default;
};

// The position he has been playing when it differs from `listed`. A hitter: with ten games or more,
// the position of the most games (ties to the earlier position) when it holds at least half of them.
// A pitcher: with six appearances or more, SP when at least half were starts, else RP. None when that
// is the listed position, or the sample is too small.
std::optional<Position> playing_position(Position listed, const PositionGames& games);

}  // namespace bt::history
