/*
 * Measures two fan-out costs at a small and a larger number of receivers: one UpdateManager pass
 * over tickable components, and one gold event sent through EventHelper to its listeners. Both
 * create their receivers before the timed loop and reset the engine at the start and the end.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/time/Engine.h"
#include "run_model/events/EventHelper.h"
#include "run_model/tick/TickableBase.h"
#include "run_model/tick/UpdateManager.h"

namespace {

struct Counter : TickableBase {
  TICKABLE_HOOKS(Counter)
  long long ticks = 0;
  void OnUpdate() override { benchmark::DoNotOptimize(++ticks); }
};

// One per-frame pass over n registered controllers.
void BM_UpdateManagerPass(benchmark::State& state) {
  engine::ResetForTests();
  auto* manager = engine::GameObject::Create("Dispatcher")->AddComponent<UpdateManager>();
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("c")->AddComponent<Counter>();
  engine::Engine::Step(1.0f / 60.0f);
  // Calls the manager directly instead of stepping the engine, which keeps the rest of a frame out
  // of the time.
  for (auto _ : state) manager->Update();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::ResetForTests();
}
BENCHMARK(BM_UpdateManagerPass)->Arg(8)->Arg(1000);

struct GoldListener {
  long long total = 0;
  void OnGold(int gold) { total += gold; }
};

// One hub dispatch to n listeners.
void BM_EventDispatch(benchmark::State& state) {
  engine::ResetForTests();
  // Sized once up front: the hub is given the address of each element, so the vector must not grow
  // afterwards.
  std::vector<GoldListener> listeners(static_cast<size_t>(state.range(0)));
  for (auto& l : listeners) EventHelper::onGoldChanged.Add(&l, &GoldListener::OnGold);
  for (auto _ : state) EventHelper::DispatchOnGoldChanged(1);
  benchmark::DoNotOptimize(listeners.front().total);
  engine::ResetForTests();
}
BENCHMARK(BM_EventDispatch)->Arg(3)->Arg(100);

}  // namespace
