/*
 * Finds programs and recruits by id and works out a program's open roster places and a facility
 * list's clubhouse level. The lookups rely on the world's lists being in ascending id, which
 * nothing here checks.
 */
#include "engine/recruiting/world.hpp"

#include <algorithm>
#include <limits>

#include "engine/finance/facility_condition.hpp"

namespace bt::recruiting {
namespace {

// Both lists are kept in ascending id, so a binary search finds an id.
template <typename Item>
std::optional<std::size_t> find_by_id(const std::vector<Item>& items, std::int64_t id) {
    // The search stops at the first id not below the wanted one, which may be a greater id or the
    // end, so both are ruled out next, the end first because it cannot be read.
    const auto it = std::lower_bound(items.begin(), items.end(), id,
                                     [](const Item& item, std::int64_t wanted) { return item.id < wanted; });
    if (it == items.end() || it->id != id) return std::nullopt;
    return static_cast<std::size_t>(it - items.begin());
}

}  // namespace

std::uint8_t clubhouse_interest_level(std::span<const Facility> facilities) {
    const auto clubhouse = std::find_if(facilities.begin(), facilities.end(),
                                        [](const Facility& f) { return f.kind == FacilityKind::Clubhouse; });
    if (clubhouse == facilities.end()) return 0;
    return effective_level(*clubhouse);
}

std::uint64_t rostered_count(const RecruitProgram& program) {
    std::uint64_t count = 0;
    for (const auto& list : program.depth) count += list.size();
    return count;
}

std::uint32_t open_roster_spots(const RecruitProgram& program) {
    const std::uint64_t rostered = rostered_count(program);
    // The sign is tested before the cast, which would turn -1 into a huge limit; a full or
    // overfull roster leaves here too, so the subtraction below cannot wrap.
    if (program.roster_limit <= 0 || static_cast<std::uint64_t>(program.roster_limit) <= rostered) return 0;
    const std::uint64_t open = static_cast<std::uint64_t>(program.roster_limit) - rostered;
    // Capped before narrowing, which would otherwise drop the high bits.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(open, std::numeric_limits<std::uint32_t>::max()));
}

std::optional<std::size_t> find_program(const RecruitingWorld& world, std::int64_t program_id) {
    return find_by_id(world.programs, program_id);
}

std::optional<std::size_t> find_recruit(const RecruitingWorld& world, std::int64_t recruit_id) {
    return find_by_id(world.recruits, recruit_id);
}

}  // namespace bt::recruiting
