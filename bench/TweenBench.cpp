#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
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
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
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

// 1,000 pictures moving through the frame loop's tween phase (positions,
// rotations and scales of live transforms, checked for liveness each step).
void BM_Tweens_1000Transforms(benchmark::State& state) {
  engine::ResetForTests();
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform& t = *engine::GameObject::Create("Picture")->transform();
    const float d = 1.0f + 0.001f * static_cast<float>(i);
    switch (i % 4) {
      case 0: engine::DOLocalMove(t, {80.0f, 10.0f, 0.0f}, d).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 1: engine::DOLocalMoveX(t, 80.0f, d).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 2: engine::DOLocalRotate(t, {0.0f, 0.0f, 180.0f}, d).SetLoops(-1, engine::LoopType::Incremental); break;
      default: engine::DOScale(t, 2.0f, d).SetLoops(-1, engine::LoopType::Yoyo); break;
    }
  }
  RunFrames(state, [] { engine::RunFrameHooks(engine::FramePhase::Tweens, {kFrame, kFrame}); });
  engine::ResetForTests();
}
BENCHMARK(BM_Tweens_1000Transforms);

}  // namespace
