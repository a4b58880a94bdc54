#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/TestReset.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Reports heap allocations per stepped frame next to the time.
template <class StepFn>
void RunFrames(benchmark::State& state, StepFn step) {
  for (int i = 0; i < 10; ++i) step();  // past the first steps: start values read
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) step();
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

// 1,000 float properties (volumes, alphas) tweening through getters and setters.
void BM_Tweens_1000FloatProperties(benchmark::State& state) {
  engine::ResetForTests();
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    engine::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1.0f + 0.001f * i, v)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  RunFrames(state, [] { engine::Tweens::Step({kFrame, kFrame}); });
  benchmark::DoNotOptimize(values.data());
  engine::ResetForTests();
}
BENCHMARK(BM_Tweens_1000FloatProperties);

}  // namespace
