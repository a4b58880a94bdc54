/*
 * Times one game frame with a set number of player shots flying through a grid of standing
 * enemies, and counts its heap allocations and hits. WriteTemplates puts small JSON assets in a
 * temporary folder, and Arena loads them to build the enemies and the shot pool. The Arena
 * constructor also runs the warm-up, so the measured loop starts from a filled scene and calls
 * only Frame, which replaces spent shots and then steps the engine. Hits are not counted directly
 * but read from the number of sounds requested.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchArena.h"
#include "combat/audio/AudioManager.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/CombatLinks.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/match/GameManager.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/units/MovementBehavior.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Engine.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/tick/UpdateManager.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

namespace {

// An enemy that stands where it is placed and never dies.
class ProjectileBenchEnemy : public Unit {
 public:
  // Arena assigns Stats before it calls this.
  void Init() override {
    Unit::Init();
    InitCurrentStats();
  }
};
class ProjectileBenchStand : public MovementBehavior {};
// Drives the enemies by hand, calling OnUpdate on each one every frame. The pointers are not
// owned, so the units must outlive the stepping.
class ProjectileBenchStepper : public engine::Component {
 public:
  std::vector<Unit*> units;
  void Update() override {
    for (Unit* unit : units) unit->OnUpdate();
  }
};

// The registered names are the "type" strings in Enemy.json, so renaming a class means changing
// the JSON too.
ARENA_REGISTER_TYPE(ProjectileBenchEnemy);
ARENA_REGISTER_TYPE(ProjectileBenchStand);
ARENA_REGISTER_TYPE(ProjectileBenchStepper);

// These numbers must match the "layer" values written in WriteTemplates: 11 for the enemy, 12 for
// its hurt box and 14 for the bullet.
enum Layer { kEnemyBody = 11, kEnemyHurtBox = 12, kPlayerHitBox = 14 };

std::filesystem::path WriteTemplates() {
  const auto dir = std::filesystem::temp_directory_path() / "arena_projectile_bench";
  std::filesystem::create_directories(dir / "Templates");
  std::filesystem::create_directories(dir / "Singletons");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the folder is returned.
  std::ofstream(dir / "Singletons" / "GameData.json")
      << R"({ "$type": "GameData", "BurningParticles": "Templates/BurningParticles" })";
  std::ofstream(dir / "Templates" / "BurningParticles.json") << R"({
    "name": "BurningParticles", "layer": 16,
    "components": [ { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 40 } },
                    { "type": "ParticleSystem" }, { "type": "BurningParticles" } ] })";
  std::ofstream(dir / "Singletons" / "ProgressData.json")
      << R"({ "$type": "ProgressData", "EnemyScaling": { "Health": 1, "Damage": 1, "Speed": 1 } })";
  std::ofstream(dir / "Templates" / "Enemy.json") << R"({
    "name": "Enemy", "layer": 11,
    "components": [ { "type": "Rigidbody2D" }, { "type": "CircleCollider2D", "fields": { "radius": 20 } },
                    { "type": "ProjectileBenchEnemy" }, { "type": "ProjectileBenchStand" } ],
    "children": [ { "name": "HurtBox", "layer": 12,
                    "components": [ { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 24 } },
                                    { "type": "HurtBox" } ] } ] })";
  std::ofstream(dir / "Templates" / "Bullet.json") << R"({
    "name": "Bullet", "layer": 14,
    "components": [ { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 8 } },
                    { "type": "HitBox" }, { "type": "PlayerProjectile" } ] })";
  return dir;
}

// The target picker handed to CombatLinks captures nothing and finds the enemies through this
// pointer, so only one Arena can be in use at a time.
std::vector<Unit*>* benchEnemies = nullptr;

// `enemies` standing in a grid, `shots` player projectiles kept in flight
// across it: a third pierce twice, a third bounce once, a third stop at
// their first hit. Spent shots are fired again at the start of each frame,
// as weapons would.
struct Arena {
  UnitStats stats;
  std::vector<Unit*> enemies;
  std::vector<RangedWeaponStats> kinds{3};
  AudioManager* audio = nullptr;
  ProjectilesPool* pool = nullptr;
  CacheSceneRegistry scenes;
  float width = 0, height = 0;
  int shots = 0;

  Arena(int enemyCount, int shotCount) : shots(shotCount) {
    engine::ResetForTests();
    // The root has to be set before the loads below, since their paths, such as
    // "Templates/Bullet", are relative to it.
    engine::Resources::SetRoot(WriteTemplates());
    RunData::InitEffect();
    GameManager::InstallHooks();
    // Every layer pair is switched off first, so the single pair enabled below, shots against hurt
    // boxes, is the only one that can touch. Enemy bodies therefore never push each other out of
    // the grid.
    for (int a = 0; a < engine::Physics2D::kLayerCount; ++a)
      for (int b = 0; b < engine::Physics2D::kLayerCount; ++b) engine::Physics2D::IgnoreLayerCollision(a, b, true);
    engine::Physics2D::IgnoreLayerCollision(kEnemyHurtBox, kPlayerHitBox, false);
    // Everything is in view: the exit timer is another case.
    ExtensionsProviders::WorldToViewportPoint = [](const engine::Vector3&) { return engine::Vector3{0.5f, 0.5f, 0}; };
    benchEnemies = &enemies;
    CombatLinks::Install(
        [](const engine::Ref<EntitySpawnerManager>&, engine::GameObject*) -> engine::GameObject* {
          const int n = static_cast<int>(benchEnemies->size());
          return n ? (*benchEnemies)[static_cast<std::size_t>(engine::Random::Range(0, n))]->gameObject() : nullptr;
        },
        [] { return engine::Color::white(); });

    engine::GameObject* systems = bench::AddMatchSystems();
    audio = systems->GetComponent<AudioManager>();
    auto* stepper = systems->AddComponent<ProjectileBenchStepper>();
    pool = engine::GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
    pool->DefaulPlayerProjectile = engine::Template::Load("Templates/Bullet");
    pool->CreateCache(scenes);

    // One object is shared by all enemies. At 5 damage a hit, before criticals, a billion health
    // lasts 200 million hits.
    stats.Health = 1000000000;
    const int columns = enemyCount <= 100 ? 10 : 40;
    const float spacing = enemyCount <= 100 ? 80.0f : 50.0f;
    width = static_cast<float>(columns) * spacing;
    // Rounds the row count up. For 1,000 enemies, (1000 + 39) / 40 gives 25 rows, so the grid is
    // 2000 wide and 1250 high; 100 enemies give 800 by 800.
    height = static_cast<float>((enemyCount + columns - 1) / columns) * spacing;
    auto enemyTemplate = engine::Template::Load("Templates/Enemy");
    for (int i = 0; i < enemyCount; ++i) {
      const engine::Vector3 at{static_cast<float>(i % columns) * spacing, static_cast<float>(i / columns) * spacing, 0};
      auto* unit = engine::Instantiate(enemyTemplate->root(), at, 0.0f)->GetComponent<Unit>();
      unit->Stats = &stats;
      unit->Init();
      enemies.push_back(unit);
    }
    stepper->units = enemies;

    for (RangedWeaponStats& k : kinds) {
      k.damage = 5;
      k.critChance = 0.1f;
      k.ProjectileSpeed = 1500;
      k.maxRange = static_cast<int>(std::max(width, height));
    }
    kinds[0].Piercing = 2;
    kinds[1].Bounce = 1;
    TopUp();
    // Warm: every queue and list has grown to its largest size.
    for (int f = 0; f < 300; ++f) Frame();
  }
  // Members are destroyed after this body, so stats and enemies still exist while the engine
  // resets.
  ~Arena() {
    ExtensionsProviders::WorldToViewportPoint = nullptr;
    benchEnemies = nullptr;
    engine::ResetForTests();
  }

  void TopUp() {
    // Starts at the live count, so nothing is fired when enough shots are flying. With 497 of 500
    // in use, i runs 497, 498, 499 and picks kinds 2, 0 and 1.
    for (int i = static_cast<int>(pool->UsingProjectiles().size()); i < shots; ++i) {
      const float y = engine::Random::Range(0.0f, height);
      const float angle = engine::Random::Range(-30.0f, 30.0f);
      // At x = -40 a shot of radius 8 starts clear of the first column's hurt boxes, which reach
      // 24 from x = 0.
      WeaponService::SpawnProjectile(angle, kinds[static_cast<std::size_t>(i % 3)], {-40.0f, y}, {1, 0}, false, nullptr,
                                     nullptr);
    }
  }
  void Frame() {
    TopUp();
    engine::Engine::Step(1.0f / 50.0f);  // one frame, one physics step
  }
};

// Every sound the mixer was asked for: waiting, started or refused.
long SoundsAskedFor(const AudioManager& audio) {
  // A waiting sound that starts only moves from one term to another, so the sum grows only with
  // new requests.
  return audio.SoundsStarted() + audio.SoundsDropped() + static_cast<long>(audio.QueuedSounds().size());
}

void BM_ProjectileFrame(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const int madeBefore = arena.pool->ProjectilesMade();
  std::uint64_t allocations = 0, hits = 0;
  for (auto _ : state) {
    // The sound count is read outside the two allocation readings, so its own cost stays out of
    // the allocation figure.
    const long sounds = SoundsAskedFor(*arena.audio);
    const std::uint64_t before = bench::AllocationCount();
    arena.Frame();
    allocations += bench::AllocationCount() - before;
    hits += static_cast<std::uint64_t>(SoundsAskedFor(*arena.audio) - sounds);  // a hit sound each
  }
  const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
  state.counters["hits_per_frame"] = static_cast<double>(hits) / n;
  state.counters["in_flight"] = static_cast<double>(arena.pool->UsingProjectiles().size());
  // A total over the whole run, not a per-frame average; zero means the pool met every shot by
  // reuse.
  state.counters["copies_made_when_warm"] = arena.pool->ProjectilesMade() - madeBefore;
}
BENCHMARK(BM_ProjectileFrame)->Args({100, 500})->Args({1000, 3000})->Unit(benchmark::kMicrosecond);

}  // namespace
