#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchArena.h"
#include "combat/audio/AudioManager.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/enemies/MonsterController.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneSettings.h"
#include "engine/time/Engine.h"
#include "run_model/content/WaveData.h"
#include "run_model/effects/BurningData.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/tick/UpdateManager.h"

namespace {

// The shipped game scene's layers and the shipped chaser, 100 of them around
// a player who walks in a circle: each frame they ask their follower, walk,
// switch between walking and idling, mirror, push each other and animate.
struct Chase {
  EntitySpawnerManager* spawner = nullptr;
  engine::GameObject* player = nullptr;
  CacheSceneRegistry scenes;
  UnitStats stats;
  WaveData wave;
  float t = 0.0f;

  explicit Chase(bool burning) {
    engine::ResetForTests();
    const bench::ShippedArena arena = bench::StartShippedArena();
    spawner = arena.spawner;
    player = arena.player;
    spawner->EnterWave(wave, scenes);

    stats.UnitTemplate = "Prefabs/Chaser";
    stats.Health = 1000000;
    stats.Speed = 200;
    SpawnData request;
    const BurningData burn(1.0f, 1.0f, 1000000, 1, BurningType::ELEMENTAL);
    for (int i = 0; i < EntitySpawnerManager::MAX_ENEMIES; ++i) {
      const float a = static_cast<float>(i) * 0.37f;
      const float r = 300.0f + static_cast<float>(i % 7) * 60.0f;
      request.InitData(EntityType::ENEMY, {std::cos(a) * r, std::sin(a) * r}, &stats);
      auto* enemy = dynamic_cast<MonsterController*>(spawner->SpawnEntity(&request));
      if (burning && enemy && i % 3 == 0) enemy->ApplyBurning(burn);
    }
  }
  ~Chase() { engine::ResetForTests(); }

  // One frame holding exactly one physics step.
  void Frame() {
    t += 0.02f;
    player->transform()->SetPosition({std::cos(t * 0.5f) * 200.0f, std::sin(t * 0.5f) * 150.0f, 0.0f});
    engine::Engine::Step(0.02f);
  }
};

// Argument 1: a third of the enemies burn with spread; 0: none burns.
void BM_EnemiesChasingFrame(benchmark::State& state) {
  Chase chase(state.range(0) == 1);
  for (int i = 0; i < 120; ++i) chase.Frame();  // warm: pools, contacts and animations settle
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    chase.Frame();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["enemies"] = chase.spawner->enemyCount();
}
BENCHMARK(BM_EnemiesChasingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
