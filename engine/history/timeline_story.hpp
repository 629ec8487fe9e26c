#pragma once
// One line of a year's story list on the history timeline.

#include <cstdint>
#include <optional>
#include <string>

namespace bt::history {

struct TimelineStory {
    std::optional<std::int64_t> program_id;  // the program the story is about
    std::optional<std::int64_t> player_id;   // the player, for a record story only
    std::string title;                       // the headline
    std::optional<std::string> detail;       // a second line; record stories only
    std::string label;                       // a story label, or "Record book"

    bool operator==(const TimelineStory&) const = default;
};

}  // namespace bt::history
