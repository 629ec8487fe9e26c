/*
 * Turns a program's standing in a recruit's queue into the entry shown for it, with program ids
 * replaced by school, colours and open slots. Both public builders share one template and differ
 * only in the lookup they hand it: one searches the world's list and the slot map for each id, the
 * other reads a table filled beforehand through that same search. Every search by id is binary, so
 * the list must come in ascending id.
 */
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

// A place's entry, with the program shown for each id found by `shown_program` (none for an id it does
// not know).
template <typename Find>
PlaceEntry place_entry(const BoardPlace& place, const Find& shown_program) {
    PlaceEntry entry;
    // Programs ahead that were left unlisted count too, so a shortened list does not change the
    // place: 3 listed and 4 unlisted give 8.
    entry.place = place.ahead.size() + place.unlisted + 1;
    entry.out = place.out;
    const std::size_t shown = std::min(kPlaceProgramsShown, place.ahead.size());
    entry.ahead.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        // An unknown id uses up one of the three places and no later program fills it: with four
        // ahead and the second unknown, two are shown.
        if (auto program = shown_program(place.ahead[i])) entry.ahead.push_back(std::move(*program));
    }
    if (place.next) entry.next = shown_program(*place.next);
    return entry;
}

}  // namespace

PlaceEntry build_place_entry(std::span<const RecruitProgram> programs,
                             const std::map<std::int64_t, std::uint32_t>& open_slots, const BoardPlace& place) {
    return place_entry(place, [&](std::int64_t id) { return place_program(programs, open_slots, id); });
}

PlacePrograms place_programs(std::span<const RecruitProgram> programs,
                             const std::map<std::int64_t, std::uint32_t>& open_slots) {
    PlacePrograms table;
    table.ids.reserve(programs.size());
    table.shown.reserve(programs.size());
    for (const RecruitProgram& program : programs) {
        table.ids.push_back(program.id);
        // Each id comes from the very list being searched, so in ascending order the lookup finds
        // it and the optional holds a value.
        table.shown.push_back(*place_program(programs, open_slots, program.id));
    }
    return table;
}

PlaceEntry build_place_entry(const PlacePrograms& programs, const BoardPlace& place) {
    return place_entry(place, [&](std::int64_t id) -> std::optional<PlaceProgram> {
        const auto it = std::lower_bound(programs.ids.begin(), programs.ids.end(), id);
        if (it == programs.ids.end() || *it != id) return std::nullopt;
        return programs.shown[static_cast<std::size_t>(it - programs.ids.begin())];
    });
}

}  // namespace bt::recruiting
