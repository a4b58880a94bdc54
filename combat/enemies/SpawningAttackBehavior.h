#pragma once

#include <string>

#include "combat/units/AttackBehavior.h"
#include "engine/math/Vector2.h"
#include "run_model/events/GameEvent.h"

class MonsterSettings;
class UnitStats;

// Summons other enemies: on the "Shoot" event it asks for nbToSpawn of the
// named monster, each announced through a warning marker by the spawner.
class SpawningAttackBehavior : public AttackBehavior {
 public:
  std::string EnemyToSpawnName;
  float coolDown = 60.0f;  // ticks of 1/60 s
  int maxCDRandomization = 10;
  float attackAnimSpeed = 1.0f;
  int nbToSpawn = 1;
  bool spawnAtRandomPos = false;
  int spawnInRadiusAroundUnit = -1;  // -1: at the enemy itself

  GameEvent<UnitStats*, engine::Vector2> onWantedToSpawn;

  void Init(MonsterController* unit) override;
  void OnFixUpdate() override;
  void Shoot() override;
  void AnimationFinished(std::string anim_name) override;

  float GetCD() const;
  // The first monster of the game data named EnemyToSpawnName, looked up once.
  MonsterSettings* m_EnemyToSpawn();

  float CurrentCD() const { return m_CurrentCD; }
  bool IsShooting() const { return m_IsShooting; }

 private:
  float m_CurrentCD = 0.0f;
  MonsterSettings* _EnemyToSpawn = nullptr;
  bool m_LookedUp = false;
  bool m_FirstActivationDone = false;
};
