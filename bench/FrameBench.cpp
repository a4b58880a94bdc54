#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

// Counts heap allocations so a benchmark can show that a steady-state frame
// makes none.
namespace {
std::atomic<long> g_allocations{0};
}
// The replacement new and delete below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
      benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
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
  long before = g_allocations.load();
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
  long before = g_allocations.load();
  for (auto _ : state) Engine::Step(kFrame);
  ReportAllocations(state, before);
  state.counters["sequences"] = Scheduler::runningCount();
  ResetForTests();
}
BENCHMARK(BM_FrameWith1000WaitingSequences);

}  // namespace
