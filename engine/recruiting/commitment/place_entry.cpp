#include "engine/recruiting/commitment/place_entry.hpp"

#include <algorithm>
#include <utility>

namespace bt::recruiting {
namespace {

std::optional<PlaceProgram> place_program(std::span<const RecruitProgram> programs,
                                          const std::map<std::int64_t, std::uint32_t>& open_slots,
                                          std::int64_t program_id) {
    const auto program = std::lower_bound(programs.begin(), programs.end(), program_id,
                                          [](const RecruitProgram& p, std::int64_t id) { return p.id < id; });
    if (program == programs.end() || program->id != program_id) return std::nullopt;
    const auto slots = open_slots.find(program_id);
    return PlaceProgram{program->school, Colors{program->primary_color, program->secondary_color},
                        slots == open_slots.end() ? 0 : slots->second};
}

}  // namespace

PlaceEntry build_place_entry(std::span<const RecruitProgram> programs,
                             const std::map<std::int64_t, std::uint32_t>& open_slots, const BoardPlace& place) {
    PlaceEntry entry;
    entry.place = place.ahead.size() + place.unlisted + 1;
    entry.out = place.out;
    const std::size_t shown = std::min(kPlaceProgramsShown, place.ahead.size());
    entry.ahead.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        if (auto program = place_program(programs, open_slots, place.ahead[i])) {
            entry.ahead.push_back(std::move(*program));
        }
    }
    if (place.next) entry.next = place_program(programs, open_slots, *place.next);
    return entry;
}

}  // namespace bt::recruiting
