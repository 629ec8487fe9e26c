#include "engine/recruiting/commitment/replay.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/recruiting/suitors.hpp"

namespace bt::recruiting {

namespace {

// Every program's roster limit less its rostered players of earlier classes as its open slots, then the
// cursors moved.
CommitmentBoard with_open_slots(const RecruitingWorld& world, CommitmentBoard board) {
    for (const RecruitProgram& program : world.programs) board.open_slots[program.id] = open_roster_spots(program);
    advance_cursors(board);
    return board;
}

}  // namespace

CommitmentBoard new_commitment_board(const RecruitingWorld& world) {
    if (const std::optional<SuitorPacking> packing = suitor_packing(world)) {
        return new_commitment_board(world, *packing, packed_class_suitors(world, *packing));
    }
    CommitmentBoard board;
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        SuitorQueue queue;
        queue.programs = suitor_order(world, r);
        board.recruits.insert_or_assign(board.recruits.end(), world.recruits[r].id, std::move(queue));
    }
    return with_open_slots(world, std::move(board));
}

CommitmentBoard new_commitment_board(const RecruitingWorld& world, const SuitorPacking& packing,
                                     std::vector<std::vector<std::uint64_t>> packed) {
    CommitmentBoard board;
    // Each queue starts with nothing placed: the board places as much of the order as it reads.
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        SuitorQueue queue;
        queue.rest = std::move(packed[r]);
        queue.id_bits = packing.id_bits;
        board.recruits.insert_or_assign(board.recruits.end(), world.recruits[r].id, std::move(queue));
    }
    return with_open_slots(world, std::move(board));
}

std::variant<std::set<std::int64_t>, SigningError> replay_commitments(CommitmentBoard& board,
                                                                      std::span<const StoredCommitment> rows,
                                                                      std::uint32_t wave_limit,
                                                                      std::optional<std::int64_t> collect_program) {
    std::map<std::int64_t, SignLists> waves;
    for (const StoredCommitment& row : rows) {
        if (row.wave < 1 || row.wave > std::int64_t{wave_limit}) continue;
        waves[row.wave][row.program_id].push_back(row.recruit_id);
    }

    std::set<std::int64_t> passed_by;
    const SignLists nobody;
    for (std::int64_t w = 1; w <= std::int64_t{wave_limit}; ++w) {
        // Once nobody is open and no stored row is left, every later wave passes on nobody: the board
        // only counts them, however large the stored wave number.
        if (board.recruits.empty() && waves.lower_bound(w) == waves.end()) {
            board.wave = static_cast<std::uint32_t>(wave_limit + 1U);
            break;
        }
        const auto stored = waves.find(w);
        auto resolved = resolve_commitments(board, stored == waves.end() ? nobody : stored->second);
        if (const auto* error = std::get_if<SigningError>(&resolved)) return *error;
        if (!collect_program) continue;
        for (const PassedRecruit& pass : std::get<WaveOutcome>(resolved).passed) {
            if (pass.program_id == *collect_program) passed_by.insert(pass.recruit_id);
        }
    }
    return passed_by;
}

}  // namespace bt::recruiting
