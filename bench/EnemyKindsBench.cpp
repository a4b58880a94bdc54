#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchArena.h"
#include "combat/audio/AudioManager.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/enemies/Boss.h"
#include "combat/enemies/MonsterController.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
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
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneSettings.h"
#include "engine/time/Engine.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/content/WaveData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/tick/UpdateManager.h"
#include "run_model/weapons/RangedWeaponStats.h"

namespace {

// The shipped game scene's layers and the shipped spitter, rammer and brood
// caller, 100 of them in a third each around a player who walks in a circle
// within all their ranges: each physics step their attacks count down,
// start their "Shoot" animations, fire pooled volleys, dash and summon. Two
// shipped last-wave bosses stand among them, one in its ring phase, each
// checking its phases once a second. Up to 50 of the shipped turrets stand
// in the middle, every enemy within their range, each picking the nearest
// and firing through the weapon service.
struct Attackers {
  EntitySpawnerManager* spawner = nullptr;
  engine::GameObject* player = nullptr;
  CacheSceneRegistry scenes;
  UnitStats stats;
  WaveData wave;
  float t = 0.0f;

  ProjectilesPool* pool = nullptr;
  UnitStats kinds[3];
  UnitStats bossStats;
  RangedWeaponStats gun;
  StructureEffect turret;
  GameEvent<UnitStats*, engine::Vector2>::Token summonToken{};
  int summons = 0;

  explicit Attackers(int turrets) {
    engine::ResetForTests();
    GameManager::InstallHooks();  // the turrets fire through the weapon service
    // A view 2000 by 2000 about the centre: volleys leave it and go back to their pool.
    ExtensionsProviders::WorldToViewportPoint = [](const engine::Vector3& p) {
      return engine::Vector3{p.x / 2000.0f + 0.5f, p.y / 2000.0f + 0.5f, 0.0f};
    };
    const bench::ShippedArena arena = bench::StartShippedArena();
    spawner = arena.spawner;
    player = arena.player;
    spawner->EnterWave(wave, scenes);
    pool = engine::GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
    pool->CreateCache(scenes);
    // Summons are counted, not placed: a placed summon sits outside the enemy
    // cap, so the crowd would grow without end; placing is the spawner's cost.
    EventHelper::onWantedToSpawnAnEnemy.Remove(spawner, &EntitySpawnerManager::OnEnemyWatedToSpawnAnEnemy);
    summonToken = EventHelper::onWantedToSpawnAnEnemy.Add([this](UnitStats*, engine::Vector2) { ++summons; });

    const char* const templates[] = {"Prefabs/Spitter", "Prefabs/Rammer", "Prefabs/Broodcaller"};
    for (int k = 0; k < 3; ++k) {
      kinds[k].UnitTemplate = templates[k];
      kinds[k].Health = 1000000;
      kinds[k].Speed = 200;
    }
    SpawnData request;
    for (int i = 0; i < 100; ++i) {
      const float a = static_cast<float>(i) * 0.37f;
      const float r = 150.0f + static_cast<float>(i % 5) * 50.0f;
      request.InitData(EntityType::ENEMY, {std::cos(a) * r, std::sin(a) * r}, &kinds[i % 3]);
      spawner->SpawnEntity(&request);
    }
    bossStats.UnitTemplate = "Prefabs/Thornmaw";
    bossStats.Health = 1000000;
    bossStats.Speed = 150;
    for (float x : {-120.0f, 120.0f}) {
      request.InitData(EntityType::BOSS, {x, 0.0f}, &bossStats);
      spawner->SpawnEntity(&request);
    }
    // A fifth of its health left: the first boss goes through both phases
    // at its first two checks and rings from then on.
    if (!spawner->bosses().empty())
      if (auto* first = dynamic_cast<Boss*>(spawner->bosses().front().get()))
        first->CurrentStats.health = first->MaxStats.health / 5;
    gun.coolDown = 40;
    gun.damage = 1;
    gun.maxRange = 2000;
    gun.ProjectileScene = "Prefabs/Bullet";
    turret.StructureTemplate = "Prefabs/Turret";
    turret.Stats = &gun;
    for (int i = 0; i < turrets; ++i) {
      const float a = static_cast<float>(i) * 0.9f;
      const float r = 20.0f + static_cast<float>(i % 4) * 20.0f;
      request.InitData(EntityType::STRUCTURE, {std::cos(a) * r, std::sin(a) * r}, &turret);
      spawner->SpawnEntity(&request);
    }
  }
  ~Attackers() {
    ExtensionsProviders::WorldToViewportPoint = nullptr;
    engine::ResetForTests();
  }

  // One frame holding exactly one physics step.
  void Frame() {
    t += 0.02f;
    player->transform()->SetPosition({std::cos(t * 0.5f) * 200.0f, std::sin(t * 0.5f) * 150.0f, 0.0f});
    engine::Engine::Step(0.02f);
  }
};

void BM_EnemyAttacksFrame(benchmark::State& state) {
  Attackers arena(static_cast<int>(state.range(0)));
  for (int i = 0; i < 900; ++i) arena.Frame();  // warm: pools fill until volleys leave as fast as they come
  std::uint64_t allocations = 0;
  const int madeBefore = arena.pool->ProjectilesMade();
  const int summonsBefore = arena.summons;
  // Allocations in frames that made no new projectile copy: the steady state.
  std::uint64_t otherAllocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    const int made = arena.pool->ProjectilesMade();
    arena.Frame();
    const std::uint64_t n = bench::AllocationCount() - before;
    allocations += n;
    if (arena.pool->ProjectilesMade() == made) otherAllocations += n;
  }
  const double frames = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["allocs_without_new_projectiles"] = static_cast<double>(otherAllocations);
  state.counters["new_projectiles_per_frame"] =
      static_cast<double>(arena.pool->ProjectilesMade() - madeBefore) / frames;
  state.counters["summons_per_frame"] = static_cast<double>(arena.summons - summonsBefore) / frames;
  state.counters["projectiles_in_flight"] = static_cast<double>(arena.pool->UsingProjectiles().size());
  state.counters["enemies"] = arena.spawner->enemyCount();
  state.counters["bosses"] = arena.spawner->bossCount();
  state.counters["turrets"] = static_cast<double>(arena.spawner->StructuresList().size());
  int phase = -1;
  if (!arena.spawner->bosses().empty())
    if (auto* first = dynamic_cast<Boss*>(arena.spawner->bosses().front().get())) phase = first->CurrentState();
  state.counters["first_boss_phase"] = phase;
}
// 0 turrets: the enemies and bosses alone, for the turrets' share of the frame.
BENCHMARK(BM_EnemyAttacksFrame)->Arg(50)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
