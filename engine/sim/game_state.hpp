#pragma once
// A game in progress: both teams' in-game state, the runners, the inning and the growing lists of plays
// and substitutions. It lives for one call and is never stored; a TeamState refers to (does not copy)
// the Side it was built from, whose lifetime covers the game.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/rng/rng.hpp"
#include "engine/sim/action.hpp"
#include "engine/sim/model.hpp"
#include "engine/sim/pa_rates.hpp"
#include "engine/sim/result.hpp"

namespace bt::sim {

// One base occupant.
struct Runner {
    std::size_t line = 0;     // his GameBattingLine in the batting team's list
    std::size_t pitcher = 0;  // the fielding team's pitching line charged with him (kept when relieved)
    double speed = 0.0;
    bool earned = true;  // false when he reached on an error: his run is unearned
};

// Who a pitching line belongs to: the starter, or a bullpen pitcher by his place in the Side's bullpen.
struct PitchingRole {
    std::optional<std::size_t> bullpen;  // none: the starter

    friend bool operator==(const PitchingRole&, const PitchingRole&) = default;
};

struct GamePitchingLine {
    PitchingRole role;
    std::int64_t player_id = 0;
    std::uint32_t outs = 0, bf = 0, pitches = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hbp = 0, hr = 0;
    Decision decision = Decision::None;
    bool starter = false;
    const Pitcher* pitcher = nullptr;  // his record in the Side
    std::uint32_t limit = 0;           // his pitch limit for the game
    std::int32_t lead_at_entry = 0;    // his team's runs minus the opponent's when he came in
    bool tying_run = false;            // came in with the tying run on base, at bat or on deck
};

// A lineup place during the game: who bats there now and where he plays.
struct Fielder {
    const Hitter* hitter = nullptr;
    Position position = Position::C;
};

// exp(x) for the last x asked: a game asks the same exponential again while the players it depends on
// stay, and a stored value is the very one std::exp gives.
struct ExpMemo {
    double x = std::numeric_limits<double>::quiet_NaN();  // equal to nothing: the first ask computes
    double value = 0.0;
};
inline double remembered_exp(ExpMemo& memo, double x) {
    if (!(memo.x == x)) {
        memo.x = x;
        memo.value = std::exp(x);
    }
    return memo.value;
}

// The fielding positions C to RF, which a ball or a play can name.
inline constexpr std::size_t kFieldingPositions = 8;
inline constexpr std::uint8_t kNoSlot = 0xFF;

// Who fields a position: his lineup slot (kNoSlot when nobody plays it) and his range there (0 then).
struct PositionFielder {
    std::uint8_t slot = kNoSlot;
    double range = 0.0;
    ExpMemo hit_decay{};  // of a ball in play's hit and error chances by his range
    ExpMemo error_decay{};
};

// One team during the game.
struct TeamState {
    std::vector<GameBattingLine> lines;  // nine starters' lines, then one per substitute
    std::vector<std::size_t> line_slot;  // the batting slot (0-8) of each line
    std::array<Fielder, kLineupSize> lineup{};
    std::vector<bool> bench_used;            // one per bench hitter
    std::vector<GamePitchingLine> pitching;  // the starter first; the last is the pitcher in the game
    std::vector<bool> bullpen_used;          // one per bullpen pitcher
    std::vector<std::uint32_t> innings;      // runs in each half-inning this side batted
    const Side* side = nullptr;
    std::array<std::size_t, kLineupSize> slot_line{};  // the current line of each slot
    std::size_t next_slot = 0;                         // the slot due up
    std::array<RatesMemo, kLineupSize> rates_memo{};   // each slot's last rates at the plate

    // Scaled defensive factors, recomputed whenever the fielders' positions change.
    double of_arm = 0.0;
    double c_arm = 0.0;
    double c_glove = 0.0;
    std::array<PositionFielder, kFieldingPositions> fielders{};  // by position, C to RF
    ExpMemo wild_pitch_control;  // the wild-pitch odds' factors of the pitcher's control and the catcher
    ExpMemo wild_pitch_catcher;

    std::uint32_t pinch_hitters = 0;   // sent up by the computer manager
    std::uint32_t defensive_subs = 0;  // made by the computer manager
    std::int32_t runs = 0;
    std::uint32_t hits = 0;
    std::uint32_t errors = 0;  // committed in the field
};

// The run that last put a side ahead, and the two pitchers it concerns.
struct LeadChange {
    std::size_t side = 0;             // the side that took the lead
    std::size_t winning_pitcher = 0;  // index into that side's pitching lines
    std::size_t losing_pitcher = 0;   // index into the other side's: the go-ahead runner's pitcher
};

// Why a live game stopped before its end: a pause, or a refusal of the user's action with its text.
struct Stop {
    std::optional<std::string> refusal;
};

struct HalfMark {
    std::uint8_t inning = 1;
    std::uint8_t half = 0;

    friend bool operator==(const HalfMark&, const HalfMark&) = default;
};

// Indices into MatchState::bases.
inline constexpr std::size_t kFirst = 0;
inline constexpr std::size_t kSecond = 1;
inline constexpr std::size_t kThird = 2;

// One game in progress.
struct MatchState {
    std::optional<LeadChange> lead_change;
    std::optional<std::size_t> user_side;  // live games: 0 away, 1 home
    std::optional<HalfMark> half_mark;     // set by the "half" way of playing on
    std::vector<Action> actions;
    std::size_t next_action = 0;
    Until until = Until::Pause;
    std::optional<Stop> stop;
    std::array<TeamState, 2> teams;  // away, home
    std::vector<Play> plays;
    std::vector<Substitution> subs;
    std::vector<std::size_t> scored;                    // batting lines of the runners who scored on the current play
    std::array<std::optional<Runner>, 3> bases;         // first, second, third
    std::array<std::optional<Runner>, 3> bases_before;  // as they stood when the current play began
    Rng rng;
    std::uint8_t half = 0;      // 0 top (the away team bats), 1 bottom
    std::uint32_t pitches = 0;  // of the current plate appearance
    bool mercy = false;
    bool over = false;       // a walk-off run ended the game
    bool all_score = false;  // the runs of a home run are being scored
    bool inning_start = false;
    std::uint8_t zone = kNoZone;
    std::uint8_t inning = 1;
    std::uint8_t outs = 0;
};

}  // namespace bt::sim
