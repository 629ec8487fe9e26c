#pragma once
// One run of signing waves over the board: in each wave every leading program hands in a sign list (the
// computer's choice, or the user's list for the user's program) and the board resolves it. Waves follow
// one another until the user leads a recruit and has to answer, or until nobody is open any more and
// recruiting closes. The run computes everything in memory; its caller stores each wave.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/recruiting/commitment/board.hpp"
#include "engine/recruiting/need.hpp"
#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

// Refusals of the user's list.
inline constexpr std::string_view kTooManySigningsRefusal = "more signings than open roster spots";
inline constexpr std::string_view kNotLeadRefusal = "you can only sign recruits you lead";
inline constexpr std::string_view kSignedTwiceRefusal = "you listed a recruit twice";

struct SigningRefusal {
    std::string_view text;

    friend bool operator==(const SigningRefusal&, const SigningRefusal&) = default;
};

// Program id -> the class recruits committed to it per position, counted from the board's commitments.
// Commitments of recruits outside the class count nowhere.
std::map<std::int64_t, PositionCounts> committed_by_position(const RecruitingWorld& world,
                                                             const CommitmentBoard& board);

struct SigningRunInput {
    std::optional<std::int64_t> user_program_id;
    // The user's list for the first wave he leads in; none differs from an empty list: with none (and no
    // finish) the run stops before any wave in which the user's program leads someone.
    std::optional<std::vector<std::int64_t>> user_list;
    bool finish = false;  // the user's program is chosen for like a computer program and never waited for
};

struct SigningRun {
    std::vector<WaveOutcome> waves;  // in order; each signing carries its wave's number
    bool closes = false;             // nobody is open any more: recruiting closes after these waves
};

// Runs waves on the board. The user's list is checked only in a wave in which his program leads someone:
// longer than its open slots, a recruit it does not lead, or a recruit named twice is refused, in this
// order. It serves that one wave and is dropped, as it is after the first wave whether used or not.
// A refusal or a signing error leaves on the board the waves resolved before it; the caller drops it.
std::variant<SigningRun, SigningRefusal, SigningError> run_signing_waves(const RecruitingWorld& world,
                                                                         CommitmentBoard& board, SigningRunInput input);

}  // namespace bt::recruiting
