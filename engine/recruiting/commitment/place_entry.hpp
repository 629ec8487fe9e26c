#pragma once
// A program's place on a recruit's suitor list as the interface shows it: its place among the programs
// still open for him, how many ranked above it are out, up to three open programs ahead with their school,
// colours and open slots, and the next open program behind it.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/recruiting/commitment/board.hpp"
#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

struct PlaceProgram {
    std::string school;
    Colors colors;
    std::uint32_t open = 0;  // its open slots on the board the place was taken from; 0 without an entry

    friend bool operator==(const PlaceProgram&, const PlaceProgram&) = default;
};

struct PlaceEntry {
    std::uint64_t place = 0;  // open programs ahead + 1; 1 leads
    std::uint64_t out = 0;
    std::vector<PlaceProgram> ahead;   // the first three open programs ahead, in suitor order
    std::optional<PlaceProgram> next;  // the next open program behind

    friend bool operator==(const PlaceEntry&, const PlaceEntry&) = default;
};

inline constexpr std::size_t kPlaceProgramsShown = 3;

// `programs` is a world's list, in ascending id. A program id that the list does not hold (a board built
// over another world) is left out of the programs shown; the place still counts it.
PlaceEntry build_place_entry(std::span<const RecruitProgram> programs,
                             const std::map<std::int64_t, std::uint32_t>& open_slots, const BoardPlace& place);

// What a place shows of each program of a world's list on one board, worked out once for the places of
// many recruits.
struct PlacePrograms {
    std::vector<std::int64_t> ids;    // ascending, as the world's list
    std::vector<PlaceProgram> shown;  // aligned with `ids`
};
PlacePrograms place_programs(std::span<const RecruitProgram> programs,
                             const std::map<std::int64_t, std::uint32_t>& open_slots);

// build_place_entry with the programs shown read from the table.
PlaceEntry build_place_entry(const PlacePrograms& programs, const BoardPlace& place);

}  // namespace bt::recruiting
