#pragma once
// What a face card tells of one player's career on one mountain: his honours counted by kind and
// scope, his national titles and trips to the College World Series, and his deepest finish.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/awards/award_kind.hpp"
#include "engine/awards/rushmore_careers.hpp"
#include "engine/core/enums.hpp"
#include "engine/core/scope.hpp"

namespace bt {

struct FaceHonor {
    AwardKind kind = AwardKind::PlayerOfYear;
    bool national = true;
    std::uint32_t count = 0;

    bool operator==(const FaceHonor&) const = default;
};

struct FaceRecord {
    std::vector<FaceHonor> honors;  // in card order, kinds he never won left out
    std::uint32_t titles = 0;       // contributor seasons as champion
    std::uint32_t omaha = 0;        // contributor seasons in the cws, the finals or as champion
    Finish best_finish = Finish::None;
    std::optional<std::int64_t> best_year;  // the year of the best finish, from a regional on

    bool operator==(const FaceRecord&) const = default;
};

// Whether a season is on the mountain: every season for the nation, the conference's or the
// program's seasons otherwise.
bool season_on_mountain(const RushmoreSeason& season, Scope mountain);

// The player's record over all his seasons on the mountain, whatever the ranking's year. Honours
// count every season and ignore the team; finishes count contributor seasons only, the deepest
// winning, then the later year, then the later record.
FaceRecord summarize_face(const RushmoreCareers& careers, Scope mountain, std::int64_t player_id);
// The same from any seasons that hold all of the player's in their order (only his are counted).
FaceRecord summarize_face(std::span<const RushmoreSeason> seasons, Scope mountain, std::int64_t player_id);

}  // namespace bt
