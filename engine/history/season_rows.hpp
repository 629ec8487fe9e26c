#pragma once
// A closed program-season as the aggregating history views read it, and the part of it that names a
// program in a year. The application reads them from the save; the views here only compute.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/enums.hpp"
#include "engine/history/story.hpp"

namespace bt::history {

// One program-season, with the conference it played in that year and its preseason poll rank.
struct HistoryRow {
    std::int64_t program_id = 0;
    std::string school;      // the program's current name
    std::string conference;  // the abbreviation of the season's conference
    std::int64_t conference_id = 0;
    std::int32_t year = 0;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::uint32_t conf_w = 0;
    std::uint32_t conf_l = 0;
    std::uint32_t conf_rank = 0;  // 1 is first
    std::optional<std::uint32_t> rpi_rank;
    Finish finish = Finish::None;
    std::int64_t prestige_before = 0;
    std::int64_t prestige_after = 0;
    std::optional<std::uint32_t> preseason_rank;

    bool operator==(const HistoryRow&) const = default;
};

// The display part of a HistoryRow.
struct TeamLine {
    std::int64_t program_id = 0;
    std::string school;
    std::string conference;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::uint32_t conf_w = 0;
    std::uint32_t conf_l = 0;
    std::optional<std::uint32_t> rpi_rank;
    Finish finish = Finish::None;

    bool operator==(const TeamLine&) const = default;
};

TeamLine team_line(const HistoryRow& row);
StorySeason story_season(const HistoryRow& row);

// Orders that use the RPI rank count a season without one as this rank.
inline constexpr std::uint32_t kMissingRpiRank = 999;
inline std::uint32_t rpi_rank_or_missing(const std::optional<std::uint32_t>& rank) {
    return rank.value_or(kMissingRpiRank);
}

}  // namespace bt::history
