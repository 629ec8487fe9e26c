/*
 * Plays signing waves on a board until the user has to answer or no recruit is open. Each pass
 * groups the open recruits by leader, gathers a sign list per leader, lets the board resolve them
 * all together and adds the signings to the position counts that the next pass chooses by. The
 * board itself is changed as the waves go, so a later pass reads the cursors and slots the earlier
 * one left.
 */
#include "engine/recruiting/commitment/signing_run.hpp"

#include <algorithm>

#include "engine/recruiting/ai/signing.hpp"

namespace bt::recruiting {
namespace {

// The length is tested first: a led recruit 7 listed as {7, 7} is too many with one open slot and
// a duplicate with two. The search needs `led` in ascending id, as board_leaders gives it.
std::optional<SigningRefusal> check_user_list(const std::vector<std::int64_t>& list,
                                              const std::vector<std::int64_t>& led, std::uint32_t open) {
    if (list.size() > open) return SigningRefusal{kTooManySigningsRefusal};
    for (const std::int64_t id : list) {
        if (!std::binary_search(led.begin(), led.end(), id)) return SigningRefusal{kNotLeadRefusal};
    }
    // Sorting a copy brings duplicates side by side and leaves the user's own order for the board.
    std::vector<std::int64_t> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return SigningRefusal{kSignedTwiceRefusal};
    return std::nullopt;
}

std::uint32_t open_slots_of(const CommitmentBoard& board, std::int64_t program_id) {
    const auto it = board.open_slots.find(program_id);
    return it == board.open_slots.end() ? 0 : it->second;
}

}  // namespace

std::map<std::int64_t, PositionCounts> committed_by_position(const RecruitingWorld& world,
                                                             const CommitmentBoard& board) {
    std::map<std::int64_t, PositionCounts> counts;
    for (const Commitment& c : board.commitments) {
        const std::optional<std::size_t> r = find_recruit(world, c.recruit_id);
        if (!r) continue;
        ++counts[c.program_id][enum_index(world.recruits[*r].position)];
    }
    return counts;
}

std::variant<SigningRun, SigningRefusal, SigningError> run_signing_waves(const RecruitingWorld& world,
                                                                         CommitmentBoard& board,
                                                                         SigningRunInput input) {
    std::map<std::int64_t, PositionCounts> committed = committed_by_position(world, board);
    // Under the finish flag nobody is waited for and every program is chosen for alike.
    const bool has_user = !input.finish && input.user_program_id.has_value();
    const std::int64_t user = has_user ? *input.user_program_id : 0;
    SigningRun run;
    while (!board.recruits.empty()) {
        const Leaders leaders = board_leaders(board);
        const auto user_leads = has_user ? leaders.find(user) : leaders.end();
        // Without a user both sides are end(), so the run never stops here. The test comes before
        // any list is built, leaving this wave unresolved on the board for the next run.
        if (user_leads != leaders.end() && !input.user_list) return run;

        SignLists sign_lists;
        for (const auto& [program_id, led] : leaders) {
            const std::uint32_t open = open_slots_of(board, program_id);
            if (has_user && program_id == user) {
                // Reached only in the first pass, because the list is dropped after it; a refusal
                // therefore comes before this run has resolved any wave.
                if (const auto refusal = check_user_list(*input.user_list, led, open)) return *refusal;
                sign_lists[program_id] = *input.user_list;
            } else {
                std::vector<std::int64_t> chosen =
                    choose_signings(world, program_id, led, committed[program_id], open, board.wave);
                // A leader that chooses nobody needs no entry: the board reads a missing list as
                // signing nobody, and its led recruits are passed on.
                if (!chosen.empty()) sign_lists[program_id] = std::move(chosen);
            }
        }

        auto resolved = resolve_commitments(board, sign_lists);
        if (auto* error = std::get_if<SigningError>(&resolved)) return *error;
        WaveOutcome& outcome = std::get<WaveOutcome>(resolved);
        // Keeps the counts level with the board without a recount, and has to run before the
        // outcome is moved into the run.
        for (const Commitment& c : outcome.signings) {
            if (const std::optional<std::size_t> r = find_recruit(world, c.recruit_id)) {
                ++committed[c.program_id][enum_index(world.recruits[*r].position)];
            }
        }
        run.waves.push_back(std::move(outcome));
        input.user_list.reset();
    }
    run.closes = true;
    return run;
}

}  // namespace bt::recruiting
