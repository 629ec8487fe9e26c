#pragma once
// One postseason bracket and what it needs next, given the games it has played so far: more games,
// its champion, or nothing until the games already scheduled are played.
//
// A seed list is best first (position 0 is seed 1); of two teams in one bracket the better seed is the
// one nearer the front of its seed list.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enums.hpp"

namespace bt {

enum class BracketFormat : std::uint8_t { DoubleElim, Series, Single };

template <>
struct EnumTexts<BracketFormat> {
    static constexpr std::array<std::string_view, 3> kTexts{"double_elim", "series", "single"};
};

// The seeds a bracket of the format holds: four for double elimination, two otherwise.
constexpr std::size_t bracket_seed_count(BracketFormat format) { return format == BracketFormat::DoubleElim ? 4 : 2; }

// One game of a bracket; winner and loser are set once it has a score.
struct BracketGame {
    std::uint8_t slot = 0;
    std::optional<std::int64_t> winner;
    std::optional<std::int64_t> loser;

    friend bool operator==(const BracketGame&, const BracketGame&) = default;
};

// One game to schedule, `day_offset` days after the bracket's first day.
struct Pairing {
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    std::uint32_t day_offset = 0;
    std::uint8_t slot = 0;

    friend bool operator==(const Pairing&, const Pairing&) = default;
};

struct NextStep {
    struct Wait {  // a game of the bracket is still unplayed
        friend bool operator==(const Wait&, const Wait&) = default;
    };
    struct Champion {
        std::int64_t program_id = 0;
        friend bool operator==(const Champion&, const Champion&) = default;
    };
    struct Games {  // in slot order
        std::vector<Pairing> pairings;
        friend bool operator==(const Games&, const Games&) = default;
    };

    std::variant<Wait, Champion, Games> value;

    friend bool operator==(const NextStep&, const NextStep&) = default;
};

// Why the seeds and games cannot be a bracket of the format, or none when they can: a seed count
// other than the format's, a seed twice, a game's slot outside the format or twice, a game with only
// one of winner and loser, a winner or loser who is not a seed or who is both, or slots that no run of
// the format leaves behind (double elimination: none, 1-2, 1-4, 1-5, 1-6 or 1-7; a series: 1 up to 3;
// single: none or 1). Brackets made by the postseason always pass; only a damaged save fails.
std::optional<std::string> bracket_problem(BracketFormat format, std::span<const std::int64_t> seeds,
                                           std::span<const BracketGame> games);

// The next step of a bracket whose games (in any order) are those given.
//   Single: seed 1 hosts seed 2 in slot 1; its winner is the champion.
//   Series: best of three, seed 1 at home in every game, game n on day n - 1.
//   Double elimination: day 0 slots 1 (seed 1 - seed 4) and 2 (seed 2 - seed 3); day 1 slot 3 (the
//   losers) and slot 4 (the winners); day 2 slot 5 (loser of 4 against winner of 3); day 3 slot 6
//   (winner of 4 at home against winner of 5); day 4 slot 7, the same pair, only when the winner of
//   4 lost slot 6. The better seed hosts slots 3 to 5.
// A bracket that fails bracket_problem is a programming error (FatalError).
NextStep bracket_next_games(BracketFormat format, std::span<const std::int64_t> seeds,
                            std::span<const BracketGame> games);

// The step of bracket_next_games after games that are all played, for a bracket its caller made (it
// passes bracket_problem): up to two pairings in slot order, or the champion when there are none.
// Neither checks nor allocates, for callers that play many brackets out.
struct BracketStep {
    std::int64_t champion = 0;
    std::array<Pairing, 2> pairings{};
    std::size_t count = 0;
};
BracketStep next_bracket_step(BracketFormat format, std::span<const std::int64_t> seeds,
                              std::span<const BracketGame> games);

}  // namespace bt
