#pragma once
// One unplayed game of a day as the day simulation and game day play it.

#include <cstdint>
#include <string>

namespace bt {

struct DayGame {
    std::string stage;  // "regular", "conference", "regional", "super", "cws" or "final"
    std::int64_t id = 0;
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    bool managed = false;  // left for the user to manage on Game Day

    friend bool operator==(const DayGame&, const DayGame&) = default;
};

}  // namespace bt
