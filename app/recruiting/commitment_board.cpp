/*
 * Rebuilds a commitment board by replaying stored commitments onto a new one. Every public
 * function ends in replay_stored, which settles how many waves to replay, reads the year's rows
 * and turns a replay error into an application error. The two loading functions run the same
 * replay with default options and keep just the board.
 */
#include "app/recruiting/commitment_board.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "app/game/save_readers.hpp"
#include "engine/recruiting/commitment/replay.hpp"

namespace bt {
namespace {

// The stored count of waves as a replay limit; a count outside the 32-bit range is held at its edges.
std::uint32_t stored_wave_limit(db::Connection& connection) {
    // Clamping comes before the narrowing cast: a stored 4294967296 becomes 4294967295, where the
    // cast alone would wrap it to 0, and -3 becomes 0.
    const std::int64_t waves = load_signing_wave(connection);
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(waves, 0, std::int64_t{std::numeric_limits<std::uint32_t>::max()}));
}

std::vector<recruiting::StoredCommitment> load_stored_commitments(db::Connection& connection, std::int64_t year) {
    std::vector<recruiting::StoredCommitment> rows;
    // Ordering by recruit makes the row order independent of how the table is stored; the wave
    // travels in each row.
    for (const auto& row : connection.query(
             "SELECT wave, program_id, recruit_id FROM commitments WHERE year = ?1 ORDER BY recruit_id", year)) {
        const auto [wave, program_id, recruit_id] = row.as<std::int64_t, std::int64_t, std::int64_t>();
        rows.push_back({wave, program_id, recruit_id});
    }
    return rows;
}

}  // namespace

namespace {

ReplayedBoard replay_stored(recruiting::CommitmentBoard fresh, const recruiting::RecruitingWorld& world,
                            db::Connection& connection, const BoardReplay& replay) {
    // The board moves into the result before the replay, which works on it there and hands back
    // just the set of passed-by recruits.
    ReplayedBoard built{std::move(fresh), {}};
    // Presence decides, not the value: an explicit limit of 0 is used as 0, and the game row is
    // then not read.
    const std::uint32_t limit = replay.wave_limit ? *replay.wave_limit : stored_wave_limit(connection);
    const std::vector<recruiting::StoredCommitment> rows = load_stored_commitments(connection, world.year);
    auto replayed = recruiting::replay_commitments(built.board, rows, limit, replay.collect_program);
    // Raising here leaves the function, so a partly replayed board never reaches a caller.
    if (const auto* error = std::get_if<recruiting::SigningError>(&replayed)) {
        raise(AppError::damaged(recruiting::signing_error_text(*error)));
    }
    built.passed_by = std::move(std::get<std::set<std::int64_t>>(replayed));
    return built;
}

}  // namespace

ReplayedBoard build_commitment_board(const recruiting::RecruitingWorld& world, db::Connection& connection,
                                     const BoardReplay& replay) {
    return replay_stored(recruiting::new_commitment_board(world), world, connection, replay);
}

recruiting::CommitmentBoard load_commitment_board(const recruiting::RecruitingWorld& world,
                                                  db::Connection& connection) {
    return build_commitment_board(world, connection).board;
}

recruiting::CommitmentBoard load_commitment_board(recruiting::CommitmentBoard fresh,
                                                  const recruiting::RecruitingWorld& world,
                                                  db::Connection& connection) {
    return replay_stored(std::move(fresh), world, connection, {}).board;
}

}  // namespace bt
