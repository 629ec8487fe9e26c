/*
 * Ranks a year's recruiting classes by joining its commitments to the recruits' national ranks and
 * handing these, with the program ids, to the engine's function of the same name.
 */
#include "app/recruiting/class_ranks.hpp"

#include <vector>

namespace bt {

std::optional<std::map<std::int64_t, std::int64_t>> rank_recruiting_classes(db::Connection& connection,
                                                                            std::int64_t year) {
    std::vector<recruiting::RankedCommitment> commitments;
    for (const auto& row : connection.query(
             "SELECT c.program_id, p.national_rank FROM commitments c JOIN players p ON p.id = c.recruit_id\n"
             "             WHERE c.year = ?1 AND p.national_rank IS NOT NULL",
             year)) {
        const auto [program_id, national_rank] = row.as<std::int64_t, std::int64_t>();
        commitments.push_back({program_id, national_rank});
    }
    // Without a ranked commitment there is no ranking, and the programs need not be read.
    if (commitments.empty()) return std::nullopt;

    // All program ids are passed, not just those found in the commitments, so that programs with
    // no ranked commitment also receive a rank.
    std::vector<std::int64_t> program_ids;
    for (const auto& row : connection.query("SELECT id FROM programs")) program_ids.push_back(row.get<std::int64_t>(0));
    return recruiting::rank_recruiting_classes(commitments, program_ids);
}

}  // namespace bt
