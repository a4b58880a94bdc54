#pragma once

#include <string>
#include <vector>

#include "combat/enemies/MonsterController.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class Collider2D;
}
class MonsterSettings;
class OnTriggerEvent;
class Pivot;

// Boosts one enemy in its zone at a time: the first after 0.25 s, then one
// every 4 s.
class Buffer : public MonsterController {
 public:
  Clip BoostSound;
  engine::Ref<::OnTriggerEvent> OnTriggerEvent;
  float HpBoost = 1.5f;
  float DamageBoost = 0.25f;
  float SpeedBoost = 0.5f;

  void OnFirstActivation() override;
  void Init() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;

  void OnBoostZoneBodyEntered(engine::Collider2D& collider);
  void OnBoostZoneBodyExited(engine::Collider2D& collider);
  engine::Task OnBoostTimerTimeout();

  const std::vector<engine::Ref<MonsterController>>& EnemiesInZone() const { return m_EnemiesInZone; }

 private:
  // Refs: an enemy in the zone may be destroyed before it leaves.
  std::vector<engine::Ref<MonsterController>> m_EnemiesInZone;
  float m_WaitSeconds_First = 0.25f;
  float m_WaitSeconds_Last = 4.0f;
  float m_WaitSeconds = 0.25f;
  engine::Coroutine m_BoostSequence;
  bool m_ZoneListenersSet = false;
};

// Heals each hurt enemy once each time it enters the heal zone.
class HealerEnemy : public MonsterController {
 public:
  Clip HealSound;
  float Heal = 100.0f;
  float HealIncreaseEachWave = 10.0f;
  engine::Ref<::OnTriggerEvent> OnTriggerEvent;

  void Init() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
  void OnBoostZoneBodyEntered(engine::Collider2D& collider);
};

// Gains speed each second until it touches something.
class Pursuer : public MonsterController {
 public:
  Clip SpeedBoostSound;
  int MaxSpeedBoosts = 10;
  int SpeedOnBoost = 45;
  float nb_times_boosted = 0.0f;

  void Init() override;
  void OnHitSomething(Unit* hit) override;
  engine::Task OnBoostimerTimeout();

 private:
  float m_WaitSeconds = 1.0f;
  engine::Coroutine m_BoostSequence;
};

// May shoot back at once when a hit reaches its hurt box.
class Fly : public MonsterController {
 public:
  float ProjChance = 0.25f;

  void OnHurt() override;
};

// Hatches: its summon places the enemy and the egg dies.
class SlasherEgg : public MonsterController {
 public:
  void OnAttackBehaviorWantedToSpawnAnEnemy(UnitStats* unit, engine::Vector2 at_position) override;
};

// Releases three enemies about it when it is killed.
class SpawnerEnemy : public MonsterController {
 public:
  static constexpr int SPAWN_COUNT = 3;

  std::string EnemyToSpawnName;

  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
  // The first monster of the game data named EnemyToSpawnName, looked up on
  // first use; null (logged once) when none is.
  MonsterSettings* m_EnemyToSpawn();

 private:
  MonsterSettings* _EnemyToSpawn = nullptr;
  bool m_LookedUp = false;
};

// Steps a ring of projectiles turning about it.
class CorruptedTree : public MonsterController {
 public:
  engine::Ref<::Pivot> Pivot;

  void OnUpdate() override;
};

// An enemy whose template alone sets its behaviours.
class TentacleEnemy : public MonsterController {};
