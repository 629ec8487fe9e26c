#pragma once
// The commitment board of the signing period rebuilt from the save: the year's recruiting world and its
// stored commitments, replayed wave by wave through the resolution that made them.

#include <cstdint>
#include <optional>
#include <set>

#include "app/db/connection.hpp"
#include "engine/recruiting/commitment/board.hpp"
#include "engine/recruiting/world.hpp"

namespace bt {

struct BoardReplay {
    // Collects the recruits this program led in a replayed wave and did not sign.
    std::optional<std::int64_t> collect_program;
    // Replays waves 1 ..= this; without it, every wave the game row counts.
    std::optional<std::uint32_t> wave_limit;
};

struct ReplayedBoard {
    recruiting::CommitmentBoard board;
    std::set<std::int64_t> passed_by;  // empty unless a program was collected for
};

// Stored commitments that no longer agree with the suitor order are "save file is damaged: {}" with the
// first signing error's text; a failing read is the database error.
ReplayedBoard build_commitment_board(const recruiting::RecruitingWorld& world, db::Connection& connection,
                                     const BoardReplay& replay = {});

// The board after every stored wave.
recruiting::CommitmentBoard load_commitment_board(const recruiting::RecruitingWorld& world, db::Connection& connection);

// The same, replayed on `fresh`: the world's new board (new_commitment_board), made by a caller that
// reads the suitors it is made from as well.
recruiting::CommitmentBoard load_commitment_board(recruiting::CommitmentBoard fresh,
                                                  const recruiting::RecruitingWorld& world, db::Connection& connection);

}  // namespace bt
