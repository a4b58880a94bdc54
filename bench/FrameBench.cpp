#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

// Heap allocations so far, from the one replacement operator new of the
// benchmark program (bench/support), to show a steady-state frame makes none.
namespace {
long Allocations() { return static_cast<long>(bench::AllocationCount()); }
}  // namespace

namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

struct Ticker : Component {
  float sum = 0;
  void Update() override { sum += Time::deltaTime(); }
};
struct Stepper : Component {
  float sum = 0;
  void FixedUpdate() override { sum += Time::deltaTime(); }
};
struct Idle : Component {};

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations()));
}

// One frame with 2,000 active components: half with Update, a quarter with
// FixedUpdate, a quarter with neither.
void BM_FrameWith2000Components(benchmark::State& state) {
  ResetForTests();
  for (int i = 0; i < 2000; ++i) {
    GameObject* go = GameObject::Create("Unit");
    if (i % 4 < 2)
      go->AddComponent<Ticker>();
    else if (i % 4 == 2)
      go->AddComponent<Stepper>();
    else
      go->AddComponent<Idle>();
  }
  for (int i = 0; i < 3; ++i) Engine::Step(kFrame);  // Starts done
  long before = Allocations();
  for (auto _ : state) Engine::Step(kFrame);
  ReportAllocations(state, before);
  ResetForTests();
}
BENCHMARK(BM_FrameWith2000Components);

struct Waiter : Component {
  int wakes = 0;
  Task Loop(float period) {
    for (;;) {
      co_await WaitForSeconds(period);
      ++wakes;
    }
  }
};

// 1,000 timed sequences waiting on game time, some of them waking each frame.
void BM_FrameWith1000WaitingSequences(benchmark::State& state) {
  ResetForTests();
  for (int i = 0; i < 1000; ++i) {
    auto* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
    w->StartCoroutine(w->Loop(0.5f + static_cast<float>(i % 50) * 0.03f));
  }
  for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
  long before = Allocations();
  for (auto _ : state) Engine::Step(kFrame);
  ReportAllocations(state, before);
  state.counters["sequences"] = Scheduler::runningCount();
  ResetForTests();
}
BENCHMARK(BM_FrameWith1000WaitingSequences);

}  // namespace
