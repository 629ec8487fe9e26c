/*
 * Times decoding one integer argument from a small JSON object built once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "app/command/args.hpp"

namespace {

void BM_decode_arg(benchmark::State& state) {
    const bt::json::Json args = {{"programId", 42}, {"name", "x"}};
    for (auto _ : state) {
        // Without DoNotOptimize the compiler could drop the unused decode.
        benchmark::DoNotOptimize(bt::decode_arg<std::int64_t>(args, "programId", "schedule"));
    }
}
BENCHMARK(BM_decode_arg);

}  // namespace
