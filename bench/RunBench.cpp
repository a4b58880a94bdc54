#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/time/Time.h"
#include "game/HeadlessRun.h"

namespace {

// The seeded starter run of the shipped catalogue, whole, as the headless game
// plays it: how many times faster than real time it goes (game seconds per
// wall second) and the heap allocations of a frame on average.
void BM_SeededStarterRun(benchmark::State& state) {
  double gameSeconds = 0.0;
  double frames = 0.0;
  long allocations = 0;
  for (auto _ : state) {
    engine::ResetForTests();
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    game::RunOptions options;
    // The fixed default seed: the run the game test checks wins.
    options.maxWaves = static_cast<int>(state.range(0));
    const long before = static_cast<long>(bench::AllocationCount());
    game::RunMatch(options, [](const std::string&) {});
    allocations += static_cast<long>(bench::AllocationCount()) - before;
    gameSeconds += engine::Time::timeAsDouble();
    frames += static_cast<double>(engine::Time::frameCount());
  }
  state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(frames / static_cast<double>(state.iterations()));
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
  // Shown as the wall time of one frame.
  state.counters["time/frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 20 waves (the whole starter run); 0 would play to its end however it goes.
BENCHMARK(BM_SeededStarterRun)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
