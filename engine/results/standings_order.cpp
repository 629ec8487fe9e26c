/*
 * Compares two programs for the standings through a chain of keys, each used only when the ones
 * before it are equal, and derives the form columns from a win-loss list read from its newest end.
 */
#include "engine/results/standings_order.hpp"

#include <algorithm>
#include <array>
#include <compare>
#include <limits>

namespace bt {
namespace {

constexpr std::size_t kLastGames = 10;

}  // namespace

bool standing_before(const StandingKey& a, const StandingKey& b) {
    const std::array<double, 2> keys_a{win_percentage(a.record.conf_w, a.record.conf_l),
                                       win_percentage(a.record.w, a.record.l)};
    const std::array<double, 2> keys_b{win_percentage(b.record.conf_w, b.record.conf_l),
                                       win_percentage(b.record.w, b.record.l)};
    for (std::size_t i = 0; i < keys_a.size(); ++i) {
        // The operands are swapped so that the larger percentage gives a negative order and comes
        // first.
        const auto order = std::strong_order(keys_b[i], keys_a[i]);
        if (order != 0) return order < 0;
    }
    // Without a rank a program sorts after every ranked one.
    constexpr std::uint64_t kUnranked = std::numeric_limits<std::uint64_t>::max();
    // Widening to 64 bits keeps the unranked marker above any 32-bit rank.
    const std::uint64_t rank_a = a.rpi_rank ? *a.rpi_rank : kUnranked;
    const std::uint64_t rank_b = b.rpi_rank ? *b.rpi_rank : kUnranked;
    if (rank_a != rank_b) return rank_a < rank_b;
    return a.program_id < b.program_id;
}

LastTen last_ten(const std::vector<bool>& results) {
    const std::size_t games = std::min(kLastGames, results.size());
    // With 12 results the count starts at index 2; with ten or fewer it starts at the first.
    const auto first = results.end() - static_cast<std::ptrdiff_t>(games);
    const auto wins = static_cast<std::uint32_t>(std::count(first, results.end(), true));
    return {wins, static_cast<std::uint32_t>(games) - wins};
}

std::int32_t current_streak(const std::vector<bool>& results) {
    if (results.empty()) return 0;
    const bool last = results.back();
    const auto run =
        std::find_if(results.rbegin(), results.rend(), [&](bool r) { return r != last; }) - results.rbegin();
    // Ending loss, win, win gives 2; ending win, loss gives -1.
    return last ? static_cast<std::int32_t>(run) : -static_cast<std::int32_t>(run);
}

}  // namespace bt
