// Whole games between two typical sides: games per second on one core, and what a game costs beside
// the bare drawing of its random numbers (BM_simulate_game's time over BM_game_draws' time is that
// ratio), with the draws and heap allocations per plate appearance as counters.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/rng/purpose_tags.hpp"
#include "engine/sim/game/closing.hpp"
#include "engine/sim/game/loop.hpp"
#include "engine/sim/game/setup.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace {

// Heap allocations made by this thread, counted by the replaced global operator new below.
thread_local std::size_t allocations = 0;

constexpr std::uint64_t kGameSeed = 12345;

struct TwoSides {
    bt::sim::Side away = bt::test::sample_side(kGameSeed, 1000);
    bt::sim::Side home = bt::test::sample_side(kGameSeed, 2000);
};

bt::Rng game_stream(std::int64_t id) { return bt::derive_stream(kGameSeed, bt::tags::kGame, id); }

std::size_t plate_appearances(const bt::sim::GameResult& r) {
    std::size_t n = 0;
    for (const auto* lines : {&r.away_batting, &r.home_batting}) {
        for (const auto& l : *lines) n += l.pa;
    }
    return n;
}

// The outputs a game drew from its stream: stepped from the start until the stream is where the game
// left it.
std::size_t outputs_drawn(bt::Rng start, const bt::Rng& end) {
    std::size_t n = 0;
    while (start.state != end.state) {
        bt::rng_next_u32(start);
        ++n;
    }
    return n;
}

// The average outputs drawn per game over a sample of games.
std::size_t draws_per_game(const TwoSides& sides) {
    constexpr std::int64_t kSample = 200;
    std::size_t total = 0;
    for (std::int64_t id = 0; id < kSample; ++id) {
        bt::sim::MatchState s = bt::sim::new_match(sides.away, sides.home, true, game_stream(id));
        bt::sim::play_game(s);
        total += outputs_drawn(game_stream(id), s.rng);
    }
    return total / kSample;
}

void BM_simulate_game(benchmark::State& state) {
    const TwoSides sides;
    std::int64_t id = 0;
    std::size_t pa = 0;
    allocations = 0;
    for (auto _ : state) {
        const bt::sim::GameResult r = bt::sim::simulate_game(sides.away, sides.home, true, game_stream(id++));
        pa += plate_appearances(r);
        benchmark::DoNotOptimize(r);
    }
    const double games = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["PA/game"] = static_cast<double>(pa) / games;
    state.counters["allocs/game"] = static_cast<double>(allocations) / games;
    state.counters["allocs/PA"] = static_cast<double>(allocations) / static_cast<double>(pa);
    state.counters["draws/game"] = static_cast<double>(draws_per_game(sides));
}
BENCHMARK(BM_simulate_game);

// The bare cost of a game's draws: as many outputs as an average game takes, and nothing else.
void BM_game_draws(benchmark::State& state) {
    const std::size_t draws = draws_per_game(TwoSides{});
    std::int64_t id = 0;
    for (auto _ : state) {
        bt::Rng rng = game_stream(id++);
        for (std::size_t i = 0; i < draws; ++i) benchmark::DoNotOptimize(bt::rng_next_u32(rng));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["draws/game"] = static_cast<double>(draws);
}
BENCHMARK(BM_game_draws);

}  // namespace

// A counting replacement of the global allocator (new through malloc, delete through free).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
