#pragma once
// Small hand-built games for the engine's tests: two sides of average (50) players with fixed ids, and
// helpers to set a situation, find a stream that gives the wanted outcome, and count draws.
//
// Ids: away lineup 1-9 playing C, 1B, 2B, SS, 3B, LF, CF, RF, DH in slots 0-8; away bench 11, 12, 13
// (listed C, SS, CF); away starter 50, bullpen 51-55. The home side adds 100 to every id.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/rng/rng.hpp"
#include "engine/sim/game/setup.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/model.hpp"

namespace bt::test {

inline constexpr std::array<Position, 9> kSlotPositions{Position::C,  Position::FirstBase, Position::SecondBase,
                                                        Position::SS, Position::ThirdBase, Position::LF,
                                                        Position::CF, Position::RF,        Position::DH};

inline sim::Hitter average_hitter(std::int64_t id, Position listed) {
    sim::Hitter h;
    h.id = id;
    h.listed = listed;
    h.bats = Hand::Right;
    h.ratings.fill(50.0);
    return h;
}

inline sim::Pitcher average_pitcher(std::int64_t id, Position listed) {
    sim::Pitcher p;
    p.id = id;
    p.listed = listed;
    p.throws = Hand::Right;
    p.ratings.fill(50.0);
    return p;
}

inline sim::Side average_side(std::int64_t base) {
    sim::Side side;
    for (std::size_t i = 0; i < 9; ++i) {
        side.lineup.push_back(sim::LineupEntry{
            average_hitter(base + 1 + static_cast<std::int64_t>(i), kSlotPositions[i]), kSlotPositions[i]});
    }
    side.bench = {average_hitter(base + 11, Position::C), average_hitter(base + 12, Position::SS),
                  average_hitter(base + 13, Position::CF)};
    side.starter = average_pitcher(base + 50, Position::SP);
    for (std::int64_t i = 1; i <= 5; ++i) side.bullpen.push_back(average_pitcher(base + 50 + i, Position::RP));
    return side;
}

// Two average sides and a game between them, in the top of the first unless moved on.
struct GameFixture {
    sim::Side away = average_side(0);
    sim::Side home = average_side(100);

    sim::MatchState start(bool mercy = true) const { return sim::new_match(away, home, mercy, Rng{}); }
};

// Puts the current batting team's slot on a base (0 first .. 2 third), charged to the fielding team's
// pitcher in the game.
inline void put_on(sim::MatchState& s, std::size_t base, std::size_t slot, bool earned = true) {
    const sim::TeamState& bat = s.teams[s.half];
    const sim::TeamState& fld = s.teams[1 - s.half];
    s.bases[base] = sim::Runner{bat.slot_line[slot], fld.pitching.size() - 1,
                                bat.lineup[slot].hitter->ratings[sim::hitting::kSpeed], earned};
}

// Sets the score, as runs of the away and home teams (the line scores are not kept in step).
inline void set_score(sim::MatchState& s, std::int32_t away, std::int32_t home) {
    s.teams[0].runs = away;
    s.teams[1].runs = home;
}

// Opens the half as play_half_inning does: an inning entry for the batting team.
inline void open_half(sim::MatchState& s, std::uint8_t inning, std::uint8_t half) {
    s.inning = inning;
    s.half = half;
    s.teams[half].innings.push_back(0);
}

// A game state after a play, and the stream it started from.
struct Found {
    sim::MatchState s;
    Rng start;
};

// The first of a few thousand streams, among those `usable` accepts, on which `play` leaves the state
// as `wanted` says.
inline std::optional<Found> find_stream(
    const sim::MatchState& start, const std::function<void(sim::MatchState&)>& play,
    const std::function<bool(const sim::MatchState&)>& wanted,
    const std::function<bool(const Rng&)>& usable = [](const Rng&) { return true; }) {
    for (std::uint64_t seed = 0; seed < 20000; ++seed) {
        sim::MatchState s = start;
        s.rng = derive_stream(seed, 0x7E57);
        const Rng before = s.rng;
        if (!usable(before)) continue;
        play(s);
        if (wanted(s)) return Found{std::move(s), before};
    }
    return std::nullopt;
}

// How many outputs the stream gave between two of its states (at most `limit`).
inline std::optional<int> outputs_between(Rng before, const Rng& after, int limit = 1000) {
    for (int n = 0; n <= limit; ++n) {
        if (before.state == after.state) return n;
        rng_next_u32(before);
    }
    return std::nullopt;
}

}  // namespace bt::test
