#pragma once
// Conference-tournament berths: how many a conference has, and whether each program has clinched one,
// is still alive for one or is out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/league/rules.hpp"

namespace bt {

enum class Berth : std::uint8_t { Clinched, Alive, Out };

template <>
struct EnumTexts<Berth> {
    static constexpr std::array<std::string_view, 3> kTexts{"clinched", "alive", "out"};
};

// One program's conference record with its conference games still to play.
struct BerthRace {
    std::uint32_t conf_w = 0;
    std::uint32_t conf_l = 0;
    std::uint32_t conf_rem = 0;
};

// 0 without tournaments or under four programs, 8 for two pools (standard, ten or more), else 4.
std::uint32_t conference_berths(ConferenceTournaments tournaments, std::size_t programs);

// One status per program, in the given order. With games = w + l + left, a program's worst case is
// w / games and its best case (w + left) / games (0 without games). P has clinched when fewer than
// `berths` rivals can still reach its worst case; it is out when at least `berths` rivals are surely
// ahead of its best case; otherwise it is alive.
std::vector<Berth> berth_status(std::span<const BerthRace> races, std::uint32_t berths);

}  // namespace bt
