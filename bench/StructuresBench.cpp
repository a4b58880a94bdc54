/*
 * Times one 0.02 s engine frame with turrets shooting into a band of enemies, and reports
 * allocations, shots and targets beside the time. TurretField's constructor builds the whole match
 * and its destructor takes it down, so each call of the benchmark function sets up its own scene.
 * The call first plays 600 untimed frames, then notes the pool's running totals and turns their
 * growth over the timed frames into per-frame figures.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchArena.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/structures/Turret.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneSettings.h"
#include "engine/time/Engine.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/content/WaveData.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/weapons/RangedWeaponStats.h"

namespace {

// The shipped game scene's layers, turret template and bullet: up to 50 turrets in
// the middle of 100 sturdy shipped enemies, every enemy within every turret's
// range, so each physics step every turret picks the nearest of 100 and the
// ready ones fire.
struct TurretField {
  EntitySpawnerManager* spawner = nullptr;
  ProjectilesPool* pool = nullptr;
  engine::GameObject* player = nullptr;
  CacheSceneRegistry scenes;
  WaveData wave;
  UnitStats enemy;
  RangedWeaponStats gun;
  StructureEffect turret;

  explicit TurretField(int turrets) {
    engine::ResetForTests();
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    engine::SceneSettings::Load("Scenes/GameLevel").Apply();
    RunData::InitEffect();
    GameManager::InstallHooks();  // the turrets fire through the weapon service
    // A view 3000 by 3000 about the centre: shots leave it and go back to their pool.
    ExtensionsProviders::WorldToViewportPoint = [](const engine::Vector3& p) {
      // The centre maps to 0.5 and the edges to 0 and 1: x = 1500 gives 1500 / 3000 + 0.5 = 1.0.
      return engine::Vector3{p.x / 3000.0f + 0.5f, p.y / 3000.0f + 0.5f, 0.0f};
    };
    bench::AddMatchSystems();
    MapMananger* map = bench::AddArenaMap();
    player = bench::AddBenchPlayer(engine::Layers::NameToLayer("PlayerBody"));
    player->transform()->SetPosition({0, 900, 0});
    CurrentPlayer::Set(player->transform());

    spawner = engine::GameObject::Create("EntitySpawnerManager")->AddComponent<EntitySpawnerManager>();
    spawner->SetLocalPlayer(player);
    spawner->SetMapSize(map->SetMapSize(1.0f));
    engine::Engine::Step(1.0f / 60.0f);
    GameManager::SetMatchState(MatchState::Playing);
    spawner->EnterWave(wave, scenes);
    pool = engine::GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
    pool->CreateCache(scenes);

    enemy.UnitTemplate = "Prefabs/Burrlet";
    // Far more health than shots of damage 1 can use up in a run, so the number of targets to
    // search stays the same from frame to frame.
    enemy.Health = 100000000;
    enemy.Speed = 0;
    gun.coolDown = 40;
    gun.damage = 1;
    // Enemies are placed at most 540 from the centre and turrets at most 80, so no pair starts
    // more than 620 apart.
    gun.maxRange = 2000;
    gun.ProjectileScene = "Prefabs/Bullet";
    turret.StructureTemplate = "Prefabs/Turret";
    turret.Stats = &gun;

    SpawnData request;
    for (int i = 0; i < 100; ++i) {
      // Steps of 0.37 rad put about 17 enemies in a turn while the radius cycles through 300, 360,
      // 420, 480 and 540, which spreads them over a band.
      const float a = static_cast<float>(i) * 0.37f;
      const float r = 300.0f + static_cast<float>(i % 5) * 60.0f;
      request.InitData(EntityType::ENEMY, {std::cos(a) * r, std::sin(a) * r}, &enemy);
      spawner->SpawnEntity(&request);
    }
    for (int i = 0; i < turrets; ++i) {
      const float a = static_cast<float>(i) * 0.9f;
      // Radii run from 20 to 80, which leaves at least 220 between a turret and the nearest enemy.
      const float r = 20.0f + static_cast<float>(i % 4) * 20.0f;
      request.InitData(EntityType::STRUCTURE, {std::cos(a) * r, std::sin(a) * r}, &turret);
      spawner->SpawnEntity(&request);
    }
  }
  ~TurretField() {
    // The hook is static and would otherwise carry this view into the next benchmark.
    ExtensionsProviders::WorldToViewportPoint = nullptr;
    // The destructor body runs before the members are destroyed, so the stats whose addresses went
    // into the spawn requests still exist during the reset.
    engine::ResetForTests();
  }

  // An enemy counts once for each turret that has it in range: 50 turrets with 100 targets each
  // give 5000. Structures that are not turrets are skipped.
  int TargetsSeen() const {
    int n = 0;
    for (const auto& s : spawner->StructuresList())
      if (auto* t = dynamic_cast<Turret*>(s.get())) n += static_cast<int>(t->TargetsInRange().size());
    return n;
  }

  // One frame holding exactly one physics step.
  void Frame() { engine::Engine::Step(0.02f); }
};

void BM_TurretsFrame(benchmark::State& state) {
  TurretField field(static_cast<int>(state.range(0)));
  for (int i = 0; i < 600; ++i) field.Frame();  // warm: pools fill until shots leave as fast as they come
  std::uint64_t allocations = 0;
  const int madeBefore = field.pool->ProjectilesMade();
  const int reusedBefore = field.pool->ProjectilesReused();
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    field.Frame();
    allocations += bench::AllocationCount() - before;
  }
  const double frames = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["new_projectiles_per_frame"] =
      static_cast<double>(field.pool->ProjectilesMade() - madeBefore) / frames;
  // Shots are new plus reused projectiles: 10 made and 990 reused over 500 frames is 2 shots a
  // frame but only 0.02 new ones.
  state.counters["shots_per_frame"] =
      static_cast<double>(field.pool->ProjectilesMade() - madeBefore + field.pool->ProjectilesReused() - reusedBefore) /
      frames;
  state.counters["turrets"] = static_cast<double>(field.spawner->StructuresList().size());
  state.counters["targets_seen"] = field.TargetsSeen();
}
// 0 turrets: the same enemies alone, for the turrets' share of the frame.
BENCHMARK(BM_TurretsFrame)->Arg(50)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
