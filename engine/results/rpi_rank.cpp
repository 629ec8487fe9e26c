/*
 * Sorts the program ids found in the RPI map from best to worst and numbers them in that order;
 * the lookup then reads the stored ranks.
 */
#include "engine/results/rpi_rank.hpp"

#include <algorithm>
#include <vector>

#include "engine/postseason/seeding.hpp"

namespace bt {

RpiRanks rank_by_rpi(std::span<const TeamResult> results) {
    const RpiMap rpi = compute_rpi(results);
    std::vector<std::int64_t> ids = collect_record_program_ids(rpi);
    std::stable_sort(ids.begin(), ids.end(), [&](std::int64_t a, std::int64_t b) { return compare_by_rpi(rpi, a, b); });
    RpiRanks ranks;
    std::uint32_t rank = 0;
    // The rank rises for each id, so two equal RPIs still get consecutive numbers.
    for (const std::int64_t id : ids) ranks.emplace(id, ++rank);
    return ranks;
}

std::optional<std::uint32_t> find_rpi_rank(const RpiRanks& ranks, std::int64_t program_id) {
    const auto found = ranks.find(program_id);
    if (found == ranks.end()) return std::nullopt;
    return found->second;
}

}  // namespace bt
