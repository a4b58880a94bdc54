#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/base/CacheSceneRegistry.h"
#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/spawn/EntityBirth.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/spawn/SpawnerObserver.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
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
#include "support/Fixtures.h"

// A unit for the spawner's tests: counts its steps, and its death animation
// ends at once (or never, for a unit whose death is still playing).
class SpawnTestUnit : public Unit {
 public:
  int updates = 0;
  int fixedUpdates = 0;
  int inits = 0;
  bool lingeringDeath = false;
  void Init() override {
    Unit::Init();
    ++inits;
  }
  void OnUpdate() override { ++updates; }
  void OnFixUpdate() override { ++fixedUpdates; }
  void Die(engine::Vector2 knockback, bool isClearUp) override {
    Unit::Die(knockback, isClearUp);
    // As the enemy kinds do: the unit-dead list (loot) at the death itself.
    m_UnitDeadList.InvokeFromLast(this);
    if (!lingeringDeath) DeathAniamtionFinished();
  }
};

// A game scene with the dispatcher, the arena, the spawner with its marker
// template, and the player at the origin; the wave's cache scenes come from
// the fixture's own registry and the wave's totals from its own observer;
// plus the unit records a group can bring.
class SpawnerFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  EntitySpawnerManager* spawner = nullptr;
  MapMananger* arena = nullptr;
  CacheSceneRegistry scenes;
  SpawnerWaveCounts counts;
  engine::GameObject* player = nullptr;
  WaveData wave;

  explicit SpawnerFixture(engine::Vector2 half = {1000, 600}) {
    engine::Resources::SetRoot(TestFixtureDir() + "/spawner");
    RunData::InitEffect();
    auto* systems = engine::GameObject::Create("Systems");
    systems->AddComponent<UpdateManager>();
    arena = engine::GameObject::Create("Map")->AddComponent<MapMananger>();
    arena->MapSize = half;
    arena->mapInfors = {{"Grass", engine::Color::green()}};
    player = engine::GameObject::Create("Player");
    auto* body = player->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    player->AddComponent<engine::CircleCollider2D>()->SetRadius(30);
    auto* spawnerObject = engine::GameObject::Create("EntitySpawnerManager");
    spawner = spawnerObject->AddComponent<EntitySpawnerManager>();
    spawner->EntityBirthTemplate = MarkerTemplate();
    spawner->SetLocalPlayer(player);
    spawner->AddObserver(&counts);
    spawner->SetMapSize(arena->SetMapSize(1.0f));
    engine::Engine::Step(kFrame);  // the spawner starts
  }

  static EntityBirth* MarkerTemplate() {
    auto* t = engine::GameObject::CreateTemplate("EntityBirth");
    auto* sprite = t->AddComponent<engine::SpriteRenderer>();
    auto* area = t->AddComponent<engine::CircleCollider2D>();
    area->SetIsTrigger(true);
    area->SetRadius(20);
    auto* birth = t->AddComponent<EntityBirth>();
    birth->spriteRenderer = sprite;
    birth->BirthBeiginSound = engine::AudioClip::Create("birth_begin", 0.5f);
    birth->BirthEndSound = engine::AudioClip::Create("birth_end", 0.5f);
    return birth;
  }

  // A unit record (and its monster entry) living as long as the fixture.
  UnitStats* Stats(const std::string& templateName) {
    auto stats = std::make_unique<UnitStats>();
    stats->UnitTemplate = "Templates/" + templateName;
    stats->Health = 5;
    stats_.push_back(std::move(stats));
    return stats_.back().get();
  }
  WaveUnitData* Entry(UnitStats* stats, EntityType type, int min_number, int max_number, float chance = 1.0f) {
    auto monster = std::make_unique<MonsterSettings>();
    monster->Settings = stats;
    auto entry = std::make_unique<WaveUnitData>();
    entry->UnitType = type;
    entry->min_number = min_number;
    entry->max_number = max_number;
    entry->spawn_chance = chance;
    entry->UnitData = monster.get();
    monsters_.push_back(std::move(monster));
    entries_.push_back(std::move(entry));
    return entries_.back().get();
  }
  static WaveGroupData Group(std::vector<WaveUnitData*> units) {
    WaveGroupData g;
    g.wave_units_data = std::move(units);
    return g;
  }

  void EnterWave() {
    GameManager::SetMatchState(MatchState::Playing);
    spawner->EnterWave(wave, scenes);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
  }
  // Frames of 0.02 s: exactly one physics step each.
  void PhysicsSteps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(0.02f);
  }

  template <class T = SpawnTestUnit>
  static T* As(const engine::Ref<Entity>& e) {
    return dynamic_cast<T*>(e.get());
  }

 private:
  std::vector<std::unique_ptr<UnitStats>> stats_;
  std::vector<std::unique_ptr<MonsterSettings>> monsters_;
  std::vector<std::unique_ptr<WaveUnitData>> entries_;
};
