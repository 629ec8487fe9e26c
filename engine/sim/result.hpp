#pragma once
// What a game yields: its plays, substitutions, batting and pitching lines and the final result.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/core/fatal.hpp"

namespace bt::sim {

inline constexpr std::uint8_t kNoZone = 255;  // a play not fielded by anyone

// The event of a play.
enum class PlayKind : std::uint8_t {
    Strikeout,
    Walk,
    HitByPitch,
    Single,
    Double,
    Triple,
    HomeRun,
    GroundOut,
    FieldersChoice,
    DoublePlay,
    FlyOut,
    SacFly,
    LineOut,
    ReachedOnError,
    StolenBase,
    CaughtStealing,
    WildPitch,
    SacBunt,
    IntentionalWalk,
};

// A pitcher's decision in a finished game.
enum class Decision : std::uint8_t { W = 0, L = 1, S = 2, None = 255 };

// How a player came into the game.
enum class Entry : std::uint8_t { PinchHitter = 0, PinchRunner = 1, Defense = 2, Lineup = 255 };

enum class SubKind : std::uint8_t { Pitcher, PinchHitter, PinchRunner, Defense, Switch };

// One runner's move on a play. From: 0 the batter, 1-3 first to third base. To: 0 out, 1-3 a base,
// 4 scored.
struct Move {
    std::int64_t player = 0;
    std::uint8_t from = 0;
    std::uint8_t to = 0;

    friend bool operator==(const Move&, const Move&) = default;
};

// The moves of one play: at most the three runners who were on base and the batter. Kept inline, so
// recording a play allocates nothing.
class Moves {
public:
    static constexpr std::size_t kCapacity = 4;
    using value_type = Move;
    using iterator = const Move*;
    using const_iterator = const Move*;

    Moves() = default;
    Moves(std::initializer_list<Move> moves) {
        for (const Move& m : moves) push_back(m);
    }

    // A fifth move is a broken invariant of the play record.
    void push_back(const Move& move) {
        if (size_ == kCapacity) fatal("a play has at most four moves");
        items_[size_++] = move;
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Move* begin() const { return items_.data(); }
    const Move* end() const { return items_.data() + size_; }
    const Move& operator[](std::size_t i) const { return items_[i]; }

    friend bool operator==(const Moves& a, const Moves& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    std::array<Move, kCapacity> items_{};
    std::uint8_t size_ = 0;
};

// One entry of the play-by-play.
struct Play {
    Moves moves;
    std::int64_t batter = 0;   // the runner for steals, the batter due up for wild pitches
    std::int64_t pitcher = 0;  // the fielding team's pitcher in the game
    bool top = true;
    std::uint8_t zone = kNoZone;  // the position of the fielder the ball went to
    PlayKind event = PlayKind::Strikeout;
    std::uint8_t inning = 1;
    std::uint8_t outs = 0;     // before the play
    std::uint8_t runs = 0;     // scored on the play
    std::uint8_t bases = 0;    // occupied after the play: bit 0 first, bit 1 second, bit 2 third
    std::uint8_t pitches = 0;  // in the plate appearance

    friend bool operator==(const Play&, const Play&) = default;
};

// A change of players; it sits before play `at`.
struct Substitution {
    std::size_t at = 0;
    std::size_t team = 0;  // 0 away, 1 home
    std::int64_t player_in = 0;
    std::int64_t player_out = 0;
    std::uint8_t inning = 1;
    std::uint8_t position = 255;  // the entering player's position (255 for a pitching change)
    SubKind kind = SubKind::Pitcher;
    bool top = true;

    friend bool operator==(const Substitution&, const Substitution&) = default;
};

// One player's batting and fielding line in one game; each line is one appearance.
struct GameBattingLine {
    std::int64_t player_id = 0;
    double oaa = 0.0;  // outs above average in the field
    double fld = 0.0;  // fielding runs
    std::uint32_t pa = 0, ab = 0, r = 0, h = 0, doubles = 0, triples = 0, hr = 0, rbi = 0, bb = 0, so = 0, hbp = 0,
                  sb = 0, cs = 0, sf = 0, sh = 0;
    std::uint32_t fo = 0;  // outs recorded while he fielded a position other than DH
    std::uint32_t po = 0, a = 0, e = 0;
    Position position = Position::C;
    Entry entered = Entry::Lineup;

    friend bool operator==(const GameBattingLine&, const GameBattingLine&) = default;
};

// A pitching line as a finished game returns it.
struct PitchingResult {
    std::int64_t player_id = 0;
    std::uint32_t outs = 0, bf = 0, pitches = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hbp = 0, hr = 0;
    Decision decision = Decision::None;
    bool starter = false;

    friend bool operator==(const PitchingResult&, const PitchingResult&) = default;
};

// What a finished game yields, away before home throughout.
struct GameResult {
    std::vector<std::uint32_t> away_innings;
    std::vector<std::uint32_t> home_innings;
    std::vector<GameBattingLine> away_batting;  // in result order
    std::vector<GameBattingLine> home_batting;
    std::vector<PitchingResult> away_pitching;  // in order of appearance
    std::vector<PitchingResult> home_pitching;
    std::vector<Play> plays;
    std::int32_t away_runs = 0;
    std::int32_t home_runs = 0;
    std::uint32_t away_hits = 0;
    std::uint32_t home_hits = 0;
    std::uint32_t away_errors = 0;
    std::uint32_t home_errors = 0;

    friend bool operator==(const GameResult&, const GameResult&) = default;
};

}  // namespace bt::sim

namespace bt {

template <>
struct EnumTexts<sim::PlayKind> {
    static constexpr std::array<std::string_view, 19> kTexts{
        "strikeout",       "walk",       "hit_by_pitch", "single",           "double",
        "triple",          "home_run",   "ground_out",   "fielders_choice",  "double_play",
        "fly_out",         "sac_fly",    "line_out",     "reached_on_error", "stolen_base",
        "caught_stealing", "wild_pitch", "sac_bunt",     "intentional_walk"};
};

template <>
struct EnumTexts<sim::SubKind> {
    static constexpr std::array<std::string_view, 5> kTexts{"pitcher", "pinch_hitter", "pinch_runner", "defense",
                                                            "switch"};
};

}  // namespace bt
