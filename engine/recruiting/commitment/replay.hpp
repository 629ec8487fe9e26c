#pragma once
// The commitment board rebuilt from the recruiting world and the year's stored commitments: a fresh board
// of every class recruit, then each stored wave replayed through the same resolution that made it.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <variant>
#include <vector>

#include "engine/recruiting/commitment/board.hpp"
#include "engine/recruiting/suitors.hpp"
#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

// Every class recruit with his suitor order and the cursor at 0; every program's roster limit less its
// rostered players of earlier classes as its open slots; then the cursors moved, so a recruit none of
// whose suitors has an open slot is out before any wave.
CommitmentBoard new_commitment_board(const RecruitingWorld& world);

// The same board from every recruit's packed suitors drawn already (packed_class_suitors with
// `packing`), which it takes over.
CommitmentBoard new_commitment_board(const RecruitingWorld& world, const SuitorPacking& packing,
                                     std::vector<std::vector<std::uint64_t>> packed);

// One stored commitment as the year's rows give it.
struct StoredCommitment {
    std::int64_t wave = 0;
    std::int64_t program_id = 0;
    std::int64_t recruit_id = 0;

    friend bool operator==(const StoredCommitment&, const StoredCommitment&) = default;
};

// Replays waves 1 ..= wave_limit on the board: each wave's sign lists are its rows grouped by program, in
// row order (the rows come by ascending recruit id); a wave without rows is replayed with empty lists, so
// every leader passes. Rows of wave 0 or of a wave above the limit are ignored. Answers the recruits that
// `collect_program` led and passed on (empty without one), or the first signing error, when the stored
// commitments no longer agree with the board.
std::variant<std::set<std::int64_t>, SigningError> replay_commitments(CommitmentBoard& board,
                                                                      std::span<const StoredCommitment> rows,
                                                                      std::uint32_t wave_limit,
                                                                      std::optional<std::int64_t> collect_program);

}  // namespace bt::recruiting
