#pragma once
// The order of a conference's standings and the form columns of a row (last ten, streak).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/postseason/season_record.hpp"

namespace bt {

struct StandingKey {
    std::int64_t program_id = 0;
    SeasonRecord record;
    std::optional<std::uint32_t> rpi_rank;  // none without a finished game
};

// Whether a stands before b: higher conference percentage, higher overall percentage (each 0 without
// decisions), lower RPI rank (unranked after every ranked program), lower program id.
bool standing_before(const StandingKey& a, const StandingKey& b);

struct LastTen {
    std::uint32_t w = 0;
    std::uint32_t l = 0;

    friend bool operator==(const LastTen&, const LastTen&) = default;
};

// Over the last (at most) ten of the results, oldest first (true a win).
LastTen last_ten(const std::vector<bool>& results);

// The current run of equal results at the end: positive for wins, negative for losses, 0 without any.
std::int32_t current_streak(const std::vector<bool>& results);

}  // namespace bt
