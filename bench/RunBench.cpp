#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/time/Time.h"
#include "game/HeadlessRun.h"
#include "run_model/content/GameData.h"
#include "run_model/content/WaveData.h"
#include "run_model/content/WaveGroupData.h"
#include "run_model/content/WaveUnitData.h"

namespace {

// The seeded starter run of the shipped catalogue, whole, as the headless game
// plays it: how many times faster than real time it goes (game seconds per
// wall second) and the heap allocations of a frame on average.
// With `crowded`, every group of the shipped waves brings ten times the units,
// so the enemy cap (and the coins lying about) stay full through each wave.
void CrowdTheWaves() {
  GameData* data = GameData::Instance();
  if (!data) return;
  for (WaveData* wave : data->AllWaveData) {
    if (!wave) continue;
    for (WaveGroupData& group : wave->GroupsData)
      for (WaveUnitData* unit : group.wave_units_data) {
        if (!unit) continue;
        unit->min_number = std::min(WaveUnitData::MAX_NUMBER, unit->min_number * 10);
        unit->max_number = std::min(WaveUnitData::MAX_NUMBER, unit->max_number * 10);
      }
  }
}

void RunSeeded(benchmark::State& state, bool crowded) {
  double gameSeconds = 0.0;
  double frames = 0.0;
  long allocations = 0;
  int peak = 0;
  for (auto _ : state) {
    engine::ResetForTests();
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    if (crowded) CrowdTheWaves();
    game::RunOptions options;
    // The fixed default seed: the run the game test checks wins.
    options.maxWaves = static_cast<int>(state.range(0));
    const long before = static_cast<long>(bench::AllocationCount());
    game::RunMatch(options, [&peak](const std::string& line) {
      // The wave-end lines carry the most enemies alive at once.
      const std::string key = "\"most_enemies_alive\":";
      if (const auto at = line.find(key); at != std::string::npos)
        peak = std::max(peak, std::atoi(line.c_str() + at + key.size()));
    });
    allocations += static_cast<long>(bench::AllocationCount()) - before;
    gameSeconds += engine::Time::timeAsDouble();
    frames += static_cast<double>(engine::Time::frameCount());
  }
  state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["most_enemies_alive"] = benchmark::Counter(peak);
  state.counters["frames"] = benchmark::Counter(frames / static_cast<double>(state.iterations()));
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
  // Shown as the wall time of one frame.
  state.counters["time/frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_SeededStarterRun(benchmark::State& state) { RunSeeded(state, false); }
void BM_SeededCrowdedRun(benchmark::State& state) { RunSeeded(state, true); }
// 20 waves (the whole starter run); 0 would play to its end however it goes.
BENCHMARK(BM_SeededStarterRun)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
// The crowded run to its end, whichever wave that is.
BENCHMARK(BM_SeededCrowdedRun)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
