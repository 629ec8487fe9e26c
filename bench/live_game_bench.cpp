// One Game Day request late in a game: the stored sides and actions read back, the game replayed from
// the first pitch to the bottom of the ninth, and the live state written. Target: under 5 ms.

#include <benchmark/benchmark.h>

#include "app/gameday/live_records.hpp"
#include "app/gameday/live_view.hpp"
#include "engine/json/write.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/sim/live/live_game.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace {

constexpr std::uint64_t kLiveGameSeed = 4242;

bt::Rng stream(std::int64_t game_id) { return bt::derive_stream(kLiveGameSeed, bt::tags::kGame, game_id); }

// The stored texts of a nine-inning game, stopped at its last plate appearance.
struct NinthInning {
    std::string sides;
    std::string actions;
    std::int64_t game_id = 0;
};

NinthInning ninth_inning(const bt::GameSides& sides) {
    for (std::int64_t id = 1;; ++id) {
        const auto end = bt::sim::play_live_game(sides[0], sides[1], 1, {}, bt::sim::Until::End, true, stream(id));
        if (end.state.inning != 9) continue;
        // Every staff entry but the last: the game stands at its last plate appearance, in the ninth.
        const std::vector<bt::sim::Action> stored(end.actions.begin(), end.actions.end() - 1);
        return {bt::write_sides(sides), bt::write_action_list(stored), id};
    }
}

void BM_live_request_in_the_ninth(benchmark::State& state) {
    const bt::GameSides sides{bt::test::sample_side(kLiveGameSeed, 1000), bt::test::sample_side(kLiveGameSeed, 2000)};
    const NinthInning stored = ninth_inning(sides);
    for (auto _ : state) {
        const bt::GameSides read = bt::parse_sides(stored.sides);
        auto actions = bt::parse_actions(stored.actions);
        const auto position = bt::sim::play_live_game(read[0], read[1], 1, std::move(actions), bt::sim::Until::Pause,
                                                      true, stream(stored.game_id));
        std::string out =
            bt::write_action_list(position.actions) + bt::json::write_text(bt::write_live_state(position.state));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_live_request_in_the_ninth)->Unit(benchmark::kMillisecond);

}  // namespace
