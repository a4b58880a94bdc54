#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchArena.h"
#include "combat/audio/AudioManager.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/enemies/MonsterController.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/spawn/EntityBirth.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/spawn/SpawnerObserver.h"
#include "combat/units/MovementBehavior.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Engine.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/content/WaveData.h"
#include "run_model/content/WaveGroupData.h"
#include "run_model/content/WaveUnitData.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/tick/UpdateManager.h"

namespace {

class BenchChase : public MovementBehavior {
 public:
  static engine::Vector2 target;
  engine::Vector2 GetMovement() override {
    const engine::Vector3 p = transform()->position();
    return {target.x - p.x, target.y - p.y};
  }
};
engine::Vector2 BenchChase::target;

ARENA_REGISTER_TYPE(BenchChase);

// Frames before a measurement starts: the pools reach their size over the
// first groups of a wave.
constexpr int kWarmUpFrames = 600;

enum Layer { kEnemy = 8, kHurt = 9, kMarker = 10, kBurn = 11, kPlayer = 12, kContact = 13 };

// Enemy bodies push each other (crowd) or pass through each other; hurt
// boxes and markers meet only the player, contact hit boxes nothing here.
void SetLayers(bool crowd) {
  for (int a = kEnemy; a <= kContact; ++a)
    for (int b = kEnemy; b <= kContact; ++b) engine::Physics2D::IgnoreLayerCollision(a, b, true);
  engine::Physics2D::IgnoreLayerCollision(kEnemy, kEnemy, !crowd);
  engine::Physics2D::SetLayerPush(kEnemy, kEnemy, crowd);
  engine::Physics2D::IgnoreLayerCollision(kHurt, kPlayer, false);
  engine::Physics2D::IgnoreLayerCollision(kMarker, kPlayer, false);
  engine::Physics2D::IgnoreLayerCollision(kBurn, kEnemy, false);
}

std::filesystem::path WriteTemplates() {
  const auto dir = std::filesystem::temp_directory_path() / "arena_spawner_bench";
  std::filesystem::create_directories(dir / "Templates");
  std::filesystem::create_directories(dir / "Singletons");
  std::filesystem::create_directories(dir / "Armatures");
  std::filesystem::create_directories(dir / "Materials");
  std::ofstream(dir / "Singletons" / "GameData.json") << R"({ "$type": "GameData",
    "BurningParticles": "Templates/BurningParticles", "FlashMaterial": "Materials/Flash" })";
  std::ofstream(dir / "Materials" / "Flash.json") << R"({ "shader": "Sprites/Flash", "floats": { "_hint_range": 0 } })";
  // The real enemy's skeleton: it walks, idles and dies by its animation.
  std::ofstream(dir / "Armatures" / "Enemy.json") << R"({ "animations": [
    { "name": "Idle", "playTimes": 0, "frames": [ { "duration": 0.3 }, { "duration": 0.3 } ] },
    { "name": "Walk", "playTimes": 0, "frames": [ { "duration": 0.15 }, { "duration": 0.15 } ] },
    { "name": "Shoot", "playTimes": 1, "frames": [ { "duration": 0.15, "events": [ "StartShoot" ] },
                                                  { "duration": 0.15, "events": [ "Shoot" ] } ] },
    { "name": "Die", "playTimes": 1, "frames": [ { "duration": 0.15, "events": [ "DeactivateBurningSpread" ] },
                                                { "duration": 0.15 },
                                                { "duration": 0, "events": [ "DeathAniamtionFinished" ] } ] } ] })";
  std::ofstream(dir / "Singletons" / "ProgressData.json")
      << R"({ "$type": "ProgressData", "EnemyScaling": { "Health": 1, "Damage": 1, "Speed": 1 } })";
  std::ofstream(dir / "Templates" / "BurningParticles.json") << R"({
    "name": "BurningParticles", "layer": 11,
    "components": [ { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 40 } },
                    { "type": "ParticleSystem" }, { "type": "BurningParticles" } ] })";
  std::ofstream(dir / "Templates" / "Enemy.json") << R"({
    "name": "Enemy", "layer": 8,
    "components": [
      { "type": "Rigidbody2D" },
      { "type": "CircleCollider2D", "fields": { "radius": 20 } },
      { "type": "MonsterController" },
      { "type": "BenchChase" }
    ],
    "children": [
      { "name": "HurtBox", "layer": 9,
        "components": [ { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 25 } },
                        { "type": "HurtBox" } ] },
      { "name": "ContactHitBox", "layer": 13,
        "components": [ { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 22 } },
                        { "type": "HitBox" } ] },
      { "name": "Skeleton",
        "components": [ { "type": "ArmatureComponent", "fields": { "armature": "Armatures/Enemy" } },
                        { "type": "MeshRenderer" } ] }
    ] })";
  // The same enemy without a body or colliders: the spawner's and the
  // units' own work alone (it is told once that it deals no contact damage).
  std::ofstream(dir / "Templates" / "BareEnemy.json") << R"({
    "name": "BareEnemy", "layer": 8,
    "components": [ { "type": "MonsterController" }, { "type": "BenchChase" } ],
    "children": [
      { "name": "Skeleton",
        "components": [ { "type": "ArmatureComponent", "fields": { "armature": "Armatures/Enemy" } },
                        { "type": "MeshRenderer" } ] }
    ] })";
  return dir;
}

// The game scene's spawner with the player in the middle of a 1000 x 600 arena.
struct Arena {
  EntitySpawnerManager* spawner = nullptr;
  engine::GameObject* player = nullptr;
  CacheSceneRegistry scenes;
  SpawnerWaveCounts counts;
  UnitStats stats;
  MonsterSettings monster;
  WaveUnitData entry;
  WaveGroupData group;
  WaveData wave;

  // mode 1: enemy bodies push each other; 0: they pass through each other;
  // 2: enemies without bodies.
  explicit Arena(int mode) {
    const bool crowd = mode == 1;
    engine::ResetForTests();
    engine::Resources::SetRoot(WriteTemplates());
    RunData::InitEffect();
    SetLayers(crowd);
    bench::AddMatchSystems();
    MapMananger* map = bench::AddArenaMap();
    player = bench::AddBenchPlayer(kPlayer);
    BenchChase::target = {0, 0};

    auto* marker = engine::GameObject::CreateTemplate("EntityBirth");
    marker->SetLayer(kMarker);
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    auto* area = marker->AddComponent<engine::CircleCollider2D>();
    area->SetIsTrigger(true);
    area->SetRadius(24);
    auto* birth = marker->AddComponent<EntityBirth>();
    birth->spriteRenderer = sprite;

    spawner = engine::GameObject::Create("EntitySpawnerManager")->AddComponent<EntitySpawnerManager>();
    spawner->EntityBirthTemplate = birth;
    spawner->SetLocalPlayer(player);
    spawner->AddObserver(&counts);
    spawner->SetMapSize(map->SetMapSize(1.0f));
    engine::Engine::Step(1.0f / 60.0f);

    stats.UnitTemplate = mode == 2 ? "Templates/BareEnemy" : "Templates/Enemy";
    stats.Speed = 250;
    monster.Settings = &stats;
    entry.UnitData = &monster;
    entry.min_number = 4;
    entry.max_number = 6;
    group.wave_units_data = {&entry};
    GameManager::SetMatchState(MatchState::Playing);
    spawner->EnterWave(wave, scenes);
  }

  ~Arena() { engine::ResetForTests(); }

  // Places enemies straight from requests until the cap is reached.
  void FillToCap() {
    SpawnData request;
    for (int i = spawner->enemyCount(); i < EntitySpawnerManager::MAX_ENEMIES; ++i) {
      const float a = static_cast<float>(i) * 0.37f;
      request.InitData(EntityType::ENEMY,
                       {std::cos(a) * (350.0f + static_cast<float>(i % 7) * 80.0f),
                        std::sin(a) * (300.0f + static_cast<float>(i % 5) * 50.0f)},
                       &stats);
      spawner->SpawnEntity(&request);
    }
  }
};

// One frame holding exactly one physics step: the spawner releases and steps
// its units, physics moves and pushes them, markers flicker, units step.
void BM_SpawnerPhysicsStepAtEnemyCap(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  arena.FillToCap();
  // Markers in flight as in a wave: a group at the cap every second.
  arena.spawner->OnGroupSpawnTimingReached(arena.group);
  int frame = 0;
  auto refill = [&] {
    arena.FillToCap();  // keep the crowd full while enemies are killed by the cap
    arena.spawner->OnGroupSpawnTimingReached(arena.group);
  };
  // The pools fill up over the first groups (enemies killed by the cap,
  // markers still flickering): measured after that, as in a running wave.
  for (; frame < kWarmUpFrames; ++frame) {
    engine::Engine::Step(0.02f);
    if ((frame + 1) % 50 == 0) refill();
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    engine::Engine::Step(0.02f);
    allocations += bench::AllocationCount() - before;
    if (++frame % 50 == 0) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["enemies"] = arena.spawner->enemyCount();
  state.counters["markers"] = static_cast<double>(arena.spawner->liveMarkers().size());
  state.counters["colliders"] = static_cast<double>(engine::Physics2D::colliderCount());
}
// Argument 1: enemy bodies push each other; 0: they pass through each
// other; 2: enemies without bodies (the spawner's and units' own share).
BENCHMARK(BM_SpawnerPhysicsStepAtEnemyCap)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// A whole 60 s wave of 1/60 s frames at the enemy cap, a group each second;
// the counter "realtime_x" is how many times faster than real time it ran.
void BM_HeadlessWaveAtEnemyCap(benchmark::State& state) {
  constexpr int kSeconds = 60;
  constexpr int kWarmUpSeconds = kWarmUpFrames / 60;
  std::uint64_t allocations = 0, counted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto arena = std::make_unique<Arena>(static_cast<int>(state.range(0)));
    arena->FillToCap();
    state.ResumeTiming();
    for (int second = 0; second < kSeconds; ++second) {
      const std::uint64_t before = bench::AllocationCount();
      arena->spawner->OnGroupSpawnTimingReached(arena->group);
      for (int f = 0; f < 60; ++f) engine::Engine::Step(1.0f / 60.0f);
      if (second < kWarmUpSeconds) continue;
      allocations += bench::AllocationCount() - before;
      counted += 60;
    }
    arena->spawner->CleanUpRoom();
    engine::Engine::Step(1.0f / 60.0f);
    state.PauseTiming();
    state.counters["peak_enemies"] = arena->counts.peakEnemies;
    state.counters["markers"] = arena->counts.markers;
    arena.reset();
    state.ResumeTiming();
  }
  // Over the wave after its first seconds, the group calls included.
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::uint64_t>(1, counted));
  state.counters["realtime_x"] = benchmark::Counter(
      static_cast<double>(kSeconds) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessWaveAtEnemyCap)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
