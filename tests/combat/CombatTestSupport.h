#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/audio/AudioManager.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/match/EndOfRunPage.h"
#include "combat/units/HitBox.h"
#include "combat/units/MovementBehavior.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "run_model/stats/UnitStats.h"

namespace combat_test {

constexpr float kFrame = 1.0f / 60.0f;

// The end-of-run page as the wave clock sees it: counts its openings.
class CountingEndPage : public EndOfRunPage {
 public:
  void ShowPage() override { ++showPageCalls; }
  int showPageCalls = 0;
};

// A movement source that walks along a fixed vector.
class TestMover : public MovementBehavior {
 public:
  float dirX = 0.0f, dirY = 0.0f;
  engine::Vector2 GetMovement() override { return {dirX, dirY}; }
};

// An enemy as the enemy kinds will build it: its death calls the unit-dead
// list at once and finishes its "death animation" 0.5 s later by name.
class TestEnemy : public Unit {
 public:
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
  int hurtCount = 0;
  void OnHurt() override { ++hurtCount; }
  using Unit::m_HitProtection;
  int DeadListCount() const { return m_UnitDeadList.Count(); }
};

// Steps its units once a frame, as the spawner does.
class Stepper : public engine::Component {
 public:
  std::vector<engine::Ref<Unit>> units;
  void Update() override {
    for (auto& unit : units)
      if (unit) unit->OnUpdate();
  }
};

// Records what a listener heard; an engine object, so it can be destroyed.
class Listener : public engine::Component {
 public:
  std::vector<std::string> heard;
  void OnDead(Entity* entity) { heard.push_back("dead:" + entity->name()); }
  void OnUnitDead(Unit* unit) { heard.push_back("unitdead:" + unit->name()); }
  void OnHit(Unit* unit) { heard.push_back("hit:" + unit->name()); }
  void OnCrit(Unit* unit) { heard.push_back("crit:" + unit->name()); }
  void OnKilled(Unit* unit) { heard.push_back("killed:" + unit->name()); }
  void OnHitCollider(engine::Collider2D& collider);
  void OnHealth(float current, float max) {
    heard.push_back("health:" + std::to_string(static_cast<int>(current)) + "/" +
                    std::to_string(static_cast<int>(max)));
  }
  struct Damage {
    int value;
    engine::Vector3 direction;
    float amount;
    bool crit;
    float scale;
    HitType type;
  };
  std::vector<Damage> damage;
  void OnTookDamage(Unit*, int value, engine::Vector3 direction, float amount, bool crit, float scale, HitType type) {
    heard.push_back("damage:" + std::to_string(value));
    damage.push_back({value, direction, amount, crit, scale, type});
  }
};

// Points the resources at the combat fixtures, fills the run's effects with
// their defaults, installs combat's hooks and puts a held mixer (its queue
// keeps every sound asked for), the effect pools and the floating text (with
// every template) in the scene.
class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // A unit from the fixture enemy template, given `stats` and Init.
  TestEnemy* SpawnEnemy(engine::Vector3 at = {}, bool init = true);
  // A bodiless hit box object.
  HitBox* MakeHitBox(engine::Vector3 at, int damage, float radius = 5.0f);
  // Steps frames until `seconds` have passed.
  static void Run(float seconds);

  std::unique_ptr<UnitStats> stats = std::make_unique<UnitStats>();
  AudioManager* audio = nullptr;
  EffectPoolManager* pools = nullptr;
  TipManager* tips = nullptr;
  Stepper* stepper = nullptr;
};

// The positional sounds waiting in a stopped mixer's queue, oldest first.
inline std::vector<AudioManager::SoundsToPlay> Positional(const AudioManager& mixer) {
  std::vector<AudioManager::SoundsToPlay> sounds;
  for (const auto& sound : mixer.QueuedSounds())
    if (!sound.Is2DSound) sounds.push_back(sound);
  return sounds;
}

}  // namespace combat_test
