/*
 * Reduces a game result to one 64-bit number by feeding its values through a running state. The
 * overloads for batting lines, pitching lines, plays and whole results all break down into the
 * 64-bit integer overload, which alone changes that state. The value depends on the order of the
 * calls, and nothing resets it, so each game needs its own object.
 */
#pragma once
// A 64-bit FNV-1a fingerprint of every field of a finished game, doubles by their bits: two results
// hash alike only when they are the same to the byte.

#include <bit>
#include <cstdint>

#include "engine/sim/result.hpp"

namespace bt::test {

class ResultHash {
public:
    void add(std::uint64_t v) {
        // Shifting takes the low byte first on any machine, so byte order in memory does not
        // matter. The XOR comes before the multiplication, as FNV-1a requires.
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xFF;
            h_ *= 0x100000001B3ULL;
        }
    }
    // Going by bits, 0.0 and -0.0 hash differently although they compare equal.
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }

    void add(const sim::GameBattingLine& l) {
        add(static_cast<std::uint64_t>(l.player_id));
        add(l.oaa);
        add(l.fld);
        for (const std::uint32_t c : {l.pa, l.ab, l.r, l.h, l.doubles, l.triples, l.hr, l.rbi, l.bb, l.so, l.hbp, l.sb,
                                      l.cs, l.sf, l.sh, l.fo, l.po, l.a, l.e}) {
            // The explicit widening is needed: a bare 32-bit count would convert equally well to
            // the integer and the double overload, and the call would be ambiguous.
            add(std::uint64_t{c});
        }
        add(std::uint64_t{static_cast<std::uint8_t>(l.position)});
        add(std::uint64_t{static_cast<std::uint8_t>(l.entered)});
    }
    void add(const sim::PitchingResult& p) {
        add(static_cast<std::uint64_t>(p.player_id));
        for (const std::uint32_t c : {p.outs, p.bf, p.pitches, p.h, p.r, p.er, p.bb, p.so, p.hbp, p.hr}) {
            add(std::uint64_t{c});
        }
        add(std::uint64_t{static_cast<std::uint8_t>(p.decision)});
        add(std::uint64_t{p.starter});
    }
    void add(const sim::Play& p) {
        for (const sim::Move& m : p.moves) {
            add(static_cast<std::uint64_t>(m.player));
            // Both bases share one word: a move from 1 to 2 gives 1 * 256 + 2 = 258.
            add(std::uint64_t{m.from} << 8 | m.to);
        }
        add(static_cast<std::uint64_t>(p.batter));
        add(static_cast<std::uint64_t>(p.pitcher));
        // Eight fields get one byte each, so a field that grew past 255 would spill into its
        // neighbour's bits.
        add(std::uint64_t{p.top} | std::uint64_t{p.zone} << 8 |
            std::uint64_t{static_cast<std::uint8_t>(p.event)} << 16 | std::uint64_t{p.inning} << 24 |
            std::uint64_t{p.outs} << 32 | std::uint64_t{p.runs} << 40 | std::uint64_t{p.bases} << 48 |
            std::uint64_t{p.pitches} << 56);
    }
    template <typename T>
    void add_all(const std::vector<T>& items) {
        // The length goes in first so that an item moved from the end of one list to the start of
        // the next changes the hash.
        add(std::uint64_t{items.size()});
        for (const T& item : items) add(item);
    }
    void add(const sim::GameResult& r) {
        add(std::uint64_t{r.away_innings.size()});
        for (const std::uint32_t runs : r.away_innings) add(std::uint64_t{runs});
        add(std::uint64_t{r.home_innings.size()});
        for (const std::uint32_t runs : r.home_innings) add(std::uint64_t{runs});
        add_all(r.away_batting);
        add_all(r.home_batting);
        add_all(r.away_pitching);
        add_all(r.home_pitching);
        add_all(r.plays);
        add(static_cast<std::uint64_t>(r.away_runs));
        add(static_cast<std::uint64_t>(r.home_runs));
        for (const std::uint32_t c : {r.away_hits, r.home_hits, r.away_errors, r.home_errors}) add(std::uint64_t{c});
    }

    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ULL;
};

}  // namespace bt::test
