/*
 * Works out a bracket's next step purely from its seeds and the games it holds, with no stored
 * stage. bracket_next_games first has bracket_problem check the input, then waits if a game is
 * unplayed, and only then hands over to the function for the format. Those functions read winners
 * and losers without checking, so both earlier steps must come first. The stage follows from which
 * slots exist, which works because the check allows no gaps.
 */
#include "engine/postseason/bracket.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/fatal.hpp"

namespace bt {
namespace {

// Also sizes the table of seen slots in bracket_problem, so it must stay the highest slot number
// of the formats.
constexpr std::uint8_t kDoubleElimSlots = 7;
constexpr std::uint8_t kSeriesGames = 3;
constexpr std::int32_t kSeriesWins = 2;

std::uint8_t max_slot(BracketFormat format) {
    switch (format) {
    case BracketFormat::DoubleElim: return kDoubleElimSlots;
    case BracketFormat::Series: return kSeriesGames;
    case BracketFormat::Single: return 1;
    }
    // A value outside the enum gets no slots, so bracket_problem refuses any game under it.
    return 0;
}

// Slots 1..n, all present, is a stage some run of the format reaches.
bool reachable_slot_count(BracketFormat format, std::size_t n) {
    switch (format) {
    // One or three games can't occur because slots 1 and 2 are scheduled together, as are 3 and 4.
    // The upper end is open here; bracket_problem has already limited slots to 7.
    case BracketFormat::DoubleElim: return n == 0 || n == 2 || n >= 4;
    case BracketFormat::Series:
    case BracketFormat::Single: return true;
    }
    return false;
}

// The position in the seed list, lower being better, or -1 for a program that isn't seeded.
// Callers that compare two positions must pass seeds, as -1 would rank ahead of the top seed.
std::ptrdiff_t seed_index(std::span<const std::int64_t> seeds, std::int64_t program_id) {
    const auto found = std::find(seeds.begin(), seeds.end(), program_id);
    return found == seeds.end() ? -1 : found - seeds.begin();
}

bool played(const BracketGame& game) { return game.winner.has_value(); }

const BracketGame* find_slot(std::span<const BracketGame> games, std::uint8_t slot) {
    for (const BracketGame& game : games) {
        if (game.slot == slot) return &game;
    }
    return nullptr;
}

// The bracket's played game in `slot`; bracket_problem has made sure it is there.
struct Played {
    // A view of the caller's games. Both lookups dereference the slot and its result directly, so
    // they are for slots known to exist once all games are played.
    std::span<const BracketGame> games;

    std::int64_t winner(std::uint8_t slot) const { return *find_slot(games, slot)->winner; }
    std::int64_t loser(std::uint8_t slot) const { return *find_slot(games, slot)->loser; }
};

// The better seed of the two hosts.
Pairing seeded_pairing(std::span<const std::int64_t> seeds, std::int64_t a, std::int64_t b, std::uint32_t day_offset,
                       std::uint8_t slot) {
    // With seeds 40, 10, 30, 20, a = 30 and b = 10 sit at 2 and 1, so they swap and 10 hosts.
    if (seed_index(seeds, b) < seed_index(seeds, a)) std::swap(a, b);
    return Pairing{a, b, day_offset, slot};
}

NextStep games(std::vector<Pairing> pairings) { return NextStep{NextStep::Games{std::move(pairings)}}; }
NextStep champion(std::int64_t program_id) { return NextStep{NextStep::Champion{program_id}}; }

NextStep double_elim_next(std::span<const std::int64_t> seeds, std::span<const BracketGame> all) {
    const Played g{all};
    const auto has = [&](std::uint8_t slot) { return find_slot(all, slot) != nullptr; };
    if (all.empty()) return games({{seeds[0], seeds[3], 0, 1}, {seeds[1], seeds[2], 0, 2}});
    // Slot 3 stands for slot 4 too, since the pair is scheduled in one step.
    if (!has(3)) {
        return games({seeded_pairing(seeds, g.loser(1), g.loser(2), 1, 3),
                      seeded_pairing(seeds, g.winner(1), g.winner(2), 1, 4)});
    }
    // Both teams have one loss here, so the loser of this game is out.
    if (!has(5)) return games({seeded_pairing(seeds, g.loser(4), g.winner(3), 2, 5)});
    if (!has(6)) return games({{g.winner(4), g.winner(5), 3, 6}});
    // The winner of slot 4 is unbeaten until slot 6. Winning there decides the bracket; losing
    // leaves both teams with one loss, so slot 7 is needed.
    if (g.winner(6) == g.winner(4)) return champion(g.winner(4));
    if (has(7)) return champion(g.winner(7));
    return games({{g.winner(4), g.winner(5), 4, 7}});
}

NextStep series_next(std::span<const std::int64_t> seeds, std::span<const BracketGame> all) {
    for (const std::int64_t team : seeds) {
        const auto wins =
            std::count_if(all.begin(), all.end(), [&](const BracketGame& game) { return game.winner == team; });
        if (wins >= kSeriesWins) return champion(team);
    }
    const auto count = static_cast<std::uint8_t>(all.size());
    // The number of games played gives both day and slot: at one win each, count is 2 and the
    // decider is slot 3 on day 2. A fourth game can't arise, as three games between two teams give
    // one of them two wins.
    return games({{seeds[0], seeds[1], count, static_cast<std::uint8_t>(count + 1)}});
}

NextStep single_next(std::span<const std::int64_t> seeds, std::span<const BracketGame> all) {
    if (const BracketGame* final_game = find_slot(all, 1)) return champion(*final_game->winner);
    return games({{seeds[0], seeds[1], 0, 1}});
}

}  // namespace

std::optional<std::string> bracket_problem(BracketFormat format, std::span<const std::int64_t> seeds,
                                           std::span<const BracketGame> games) {
    if (seeds.size() != bracket_seed_count(format)) {
        return fmt::format("a {} bracket needs {} seeds, not {}", to_text(format), bracket_seed_count(format),
                           seeds.size());
    }
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // The search finds the first occurrence, so a repeated seed gives an earlier position: in
        // 5, 8, 5, 9 the third seed finds 0, not 2.
        if (seed_index(seeds, seeds[i]) != static_cast<std::ptrdiff_t>(i)) {
            return fmt::format("program {} is seeded twice", seeds[i]);
        }
    }
    std::array<bool, kDoubleElimSlots + 1> seen{};  // by slot; no format has more slots
    for (const BracketGame& game : games) {
        // Must come before seen is indexed, because the slot is used as the array index.
        if (game.slot < 1 || game.slot > max_slot(format)) {
            return fmt::format("a {} bracket has no slot {}", to_text(format), game.slot);
        }
        if (seen[game.slot]) return fmt::format("slot {} is played twice", game.slot);
        seen[game.slot] = true;
        // Settles that winner and loser are both set or both empty, so testing the winner alone is
        // enough below.
        if (game.winner.has_value() != game.loser.has_value()) {
            return fmt::format("the game in slot {} has only one of winner and loser", game.slot);
        }
        if (!played(game)) continue;
        if (*game.winner == *game.loser || seed_index(seeds, *game.winner) < 0 || seed_index(seeds, *game.loser) < 0) {
            return fmt::format("the game in slot {} is not between two of the bracket's seeds", game.slot);
        }
    }
    // Slots are distinct and at least 1 by now, so if none exceeds the count they are exactly 1 to
    // n. Slots 1, 2, 4 fail because 4 is above 3.
    const bool gapless =
        std::all_of(games.begin(), games.end(), [&](const BracketGame& game) { return game.slot <= games.size(); });
    if (!gapless || !reachable_slot_count(format, games.size())) {
        std::vector<int> slots;
        for (const BracketGame& game : games) slots.push_back(game.slot);
        std::sort(slots.begin(), slots.end());
        return fmt::format("a {} bracket cannot hold slots {}", to_text(format), fmt::join(slots, ", "));
    }
    return std::nullopt;
}

NextStep bracket_next_games(BracketFormat format, std::span<const std::int64_t> seeds,
                            std::span<const BracketGame> games) {
    if (const auto problem = bracket_problem(format, seeds, games)) fatal(*problem);
    // An empty bracket passes this test and goes on to get its opening games.
    if (!std::all_of(games.begin(), games.end(), played)) return NextStep{NextStep::Wait{}};
    switch (format) {
    case BracketFormat::DoubleElim: return double_elim_next(seeds, games);
    case BracketFormat::Series: return series_next(seeds, games);
    case BracketFormat::Single: return single_next(seeds, games);
    }
    fatal("unknown bracket format");
}

}  // namespace bt
