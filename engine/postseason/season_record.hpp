#pragma once
// A program's won-lost record of one season, overall and in conference games, as counted from its
// finished games.

#include <cstdint>
#include <map>
#include <optional>

namespace bt {

struct SeasonRecord {
    std::int32_t w = 0;
    std::int32_t l = 0;
    std::int32_t conf_w = 0;
    std::int32_t conf_l = 0;

    friend bool operator==(const SeasonRecord&, const SeasonRecord&) = default;
};

// Program id -> record; a program is in it once it has a finished game.
using SeasonRecords = std::map<std::int64_t, SeasonRecord>;

// won / (won + lost), or 0 without decisions.
inline double win_percentage(std::int64_t won, std::int64_t lost) {
    const std::int64_t decisions = won + lost;
    return decisions == 0 ? 0.0 : static_cast<double>(won) / static_cast<double>(decisions);
}

// The program's record, or none before its first finished game.
inline std::optional<SeasonRecord> find_season_record(const SeasonRecords& records, std::int64_t program_id) {
    const auto found = records.find(program_id);
    if (found == records.end()) return std::nullopt;
    return found->second;
}

}  // namespace bt
