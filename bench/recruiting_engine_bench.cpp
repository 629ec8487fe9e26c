// The recruiting rules that run on every recruiting command, without the save: the expected-gain table
// of the computer programs' week (20,200 automatic pitch games; target under 20 ms, at most 1 us a game)
// and the interest table of a built-in-sized world (about 3,500 recruits by 310 programs; target around
// 100 ns an entry), and the signing week's fresh commitment board of that world, every recruit's suitors
// in order, and one program's standing among every recruit's suitors.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/recruiting/ai/pitch_gains.hpp"
#include "engine/recruiting/commitment/replay.hpp"
#include "engine/recruiting/interest.hpp"
#include "engine/recruiting/suitors.hpp"
#include "engine/rng/rng.hpp"

namespace {

void BM_expected_pitch_gains(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(bt::recruiting::expected_pitch_gains(seed++));
    state.counters["games"] = 20'200;
}
BENCHMARK(BM_expected_pitch_gains)->Unit(benchmark::kMillisecond);

// Programs spread over the country with full depth charts, recruits of every position.
struct InterestFixture {
    std::vector<bt::recruiting::RecruitProgram> programs;
    std::vector<bt::recruiting::Recruit> recruits;
};

InterestFixture interest_fixture() {
    bt::Rng rng = bt::derive_stream(77, 0xBE4C);
    InterestFixture f;
    for (std::int64_t id = 1; id <= 310; ++id) {
        bt::recruiting::RecruitProgram p;
        p.id = id;
        p.prestige = bt::rng_gen_range(rng, 10, 95);
        p.lat = 26.0 + 22.0 * bt::rng_uniform(rng);
        p.lon = -122.0 + 52.0 * bt::rng_uniform(rng);
        p.state = "S" + std::to_string(id % 50);
        p.facility_level = static_cast<std::uint8_t>(bt::rng_gen_range(rng, 0, 7));
        for (auto& list : p.depth) {
            for (int i = 0; i < 3; ++i) list.push_back(bt::rng_gen_range(rng, 30, 75));
            std::sort(list.begin(), list.end(), std::greater<>());
        }
        f.programs.push_back(std::move(p));
    }
    for (std::int64_t id = 1; id <= 3500; ++id) {
        bt::recruiting::Recruit r;
        r.id = 10'000 + id;
        r.position = static_cast<bt::Position>(bt::rng_gen_range(rng, 0, 10));
        r.home_lat = 26.0 + 22.0 * bt::rng_uniform(rng);
        r.home_lon = -122.0 + 52.0 * bt::rng_uniform(rng);
        r.home_state = "S" + std::to_string(id % 50);
        r.stars = static_cast<std::uint8_t>(bt::rng_gen_range(rng, 1, 5));
        r.ovr = bt::rng_gen_range(rng, 25, 75);
        f.recruits.push_back(std::move(r));
    }
    return f;
}

void BM_compute_interest_matrix(benchmark::State& state) {
    const InterestFixture f = interest_fixture();
    bt::recruiting::PitchGains gains;
    for (std::int64_t i = 0; i < 5000; ++i) gains[{10'001 + (i * 7) % 3500, 1 + i % 310}] = 20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bt::recruiting::compute_interest_matrix(f.recruits, f.programs, 5, gains));
    }
    state.counters["entries"] = static_cast<double>(f.recruits.size() * f.programs.size());
}
BENCHMARK(BM_compute_interest_matrix)->Unit(benchmark::kMillisecond);

// The fixture as a world with its interest, every program with open slots as in a league's signing week.
bt::recruiting::RecruitingWorld fixture_world() {
    InterestFixture f = interest_fixture();
    bt::recruiting::RecruitingWorld world;
    world.seed = 5;
    world.interest = bt::recruiting::compute_interest_matrix(f.recruits, f.programs, world.seed, {});
    world.programs = std::move(f.programs);
    for (bt::recruiting::RecruitProgram& program : world.programs) program.roster_limit = 35;
    world.recruits = std::move(f.recruits);
    return world;
}

void BM_new_commitment_board(benchmark::State& state) {
    const bt::recruiting::RecruitingWorld world = fixture_world();
    for (auto _ : state) benchmark::DoNotOptimize(bt::recruiting::new_commitment_board(world));
    state.counters["recruits"] = static_cast<double>(world.recruits.size());
}
BENCHMARK(BM_new_commitment_board)->Unit(benchmark::kMillisecond);

// One program's standing among every recruit's suitors, as the recruiting board shows it.
void BM_suitor_standings(benchmark::State& state) {
    const bt::recruiting::RecruitingWorld world = fixture_world();
    for (auto _ : state) {
        for (std::size_t r = 0; r < world.recruits.size(); ++r) {
            benchmark::DoNotOptimize(bt::recruiting::suitor_standing(world, r, 11));
        }
    }
}
BENCHMARK(BM_suitor_standings)->Unit(benchmark::kMillisecond);

}  // namespace
