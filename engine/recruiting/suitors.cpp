#include "engine/recruiting/suitors.hpp"

#include <algorithm>
#include <utility>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt::recruiting {
namespace {

constexpr std::int64_t kKeyPerInterest = 1000;

}  // namespace

std::int64_t suitor_key(const RecruitingWorld& world, std::size_t recruit_index, std::size_t program_index) {
    const std::uint64_t tie = hash_keys(static_cast<std::uint64_t>(world.seed), tags::kSuitorTieBreak,
                                        world.recruits[recruit_index].id, world.programs[program_index].id) %
                              static_cast<std::uint64_t>(kKeyPerInterest);
    return std::int64_t{world.interest[recruit_index][program_index]} * kKeyPerInterest +
           static_cast<std::int64_t>(tie);
}

std::vector<std::int64_t> suitor_order(const RecruitingWorld& world, std::size_t recruit_index) {
    std::vector<std::pair<std::int64_t, std::int64_t>> keyed;  // (key, program id)
    keyed.reserve(world.programs.size());
    for (std::size_t p = 0; p < world.programs.size(); ++p) {
        keyed.emplace_back(suitor_key(world, recruit_index, p), world.programs[p].id);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::int64_t> order;
    order.reserve(keyed.size());
    for (const auto& [key, id] : keyed) order.push_back(id);
    return order;
}

std::uint64_t suitor_rank(const RecruitingWorld& world, std::size_t recruit_index, std::size_t program_index) {
    const std::int64_t own = suitor_key(world, recruit_index, program_index);
    std::uint64_t rank = 1;
    for (std::size_t p = 0; p < world.programs.size(); ++p) {
        if (p != program_index && suitor_key(world, recruit_index, p) > own) ++rank;
    }
    return rank;
}

}  // namespace bt::recruiting
