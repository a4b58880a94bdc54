/*
 * Counts down a cooldown, plays the "Shoot" animation and asks the subscribers of onWantedToSpawn
 * for monsters. OnFixUpdate starts the animation, Shoot sends the requests, and AnimationFinished
 * draws the next cooldown. m_IsShooting holds the countdown from the start of the attack until
 * AnimationFinished gets "Shoot" or Init runs again.
 */
#include "combat/enemies/SpawningAttackBehavior.h"

#include <algorithm>

#include "combat/enemies/MonsterController.h"
#include "combat/enemies/SkeletonChecks.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/time/Time.h"
#include "run_model/content/GameData.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/stats/ExtensionsStatic.h"

// The lower bound never falls below one tick: 60 with 10 draws from 50 to 70, while 5 with 10
// draws from 1 to 15.
float SpawningAttackBehavior::GetCD() const {
  return engine::Random::Range(std::max(1.0f, coolDown - static_cast<float>(maxCDRandomization)),
                               coolDown + static_cast<float>(maxCDRandomization));
}

MonsterSettings* SpawningAttackBehavior::m_EnemyToSpawn() {
  if (m_LookedUp) return _EnemyToSpawn;
  // Set before the search, so a miss is remembered too and later calls return null without
  // searching again.
  m_LookedUp = true;
  if (GameData* data = GameData::Instance()) _EnemyToSpawn = data->FindMonster(EnemyToSpawnName);
  if (!_EnemyToSpawn)
    SkeletonChecks::ReportOnce("summon/" + EnemyToSpawnName, "SpawningAttackBehavior '" + name() +
                                                                 "': EnemyToSpawnName '" + EnemyToSpawnName +
                                                                 "' names no monster; it summons nothing");
  return _EnemyToSpawn;
}

void SpawningAttackBehavior::Init(MonsterController* unit) {
  // A null unit leaves the flag down, so a later Init can still subscribe; once done, further
  // Inits add no second subscription.
  if (!m_FirstActivationDone && unit) {
    m_FirstActivationDone = true;
    // Virtual: each kind answers a summon its own way.
    onWantedToSpawn.Add(unit, &MonsterController::OnAttackBehaviorWantedToSpawnAnEnemy);
  }
  AttackBehavior::Init(unit);
  m_IsShooting = false;
  m_CurrentCD = GetCD();
}

void SpawningAttackBehavior::OnFixUpdate() {
  if (m_IsShooting) return;
  // Seconds become ticks here: a step of 0.02 s takes off 1.2 ticks, so a cooldown of 60 lasts
  // about 50 steps.
  m_CurrentCD = std::max(0.0f, m_CurrentCD - engine::Time::fixedDeltaTime() * 60.0f);
  if (m_CurrentCD > 0.0f) return;
  MonsterController* parent = m_Parent.get();
  if (!parent) return;
  if (engine::ArmatureAnimation* anim = parent->AnimationPlayer()) {
    anim->SetTimeScale(attackAnimSpeed);
    anim->Play("Shoot");
  }
  m_IsShooting = true;
}

void SpawningAttackBehavior::Shoot() {
  MonsterController* parent = m_Parent.get();
  if (!parent) return;
  MonsterSettings* monster = m_EnemyToSpawn();
  for (int i = 0; i < nbToSpawn; ++i) {
    // Re-read each time: an answer to the summon may move or end the enemy.
    const engine::Vector3 own = parent->transform()->position();
    engine::Vector2 place{own.x, own.y};
    // A random place wins over the radius when both are set.
    if (spawnAtRandomPos)
      place = ExtensionsStatic::GetRandPos(64);
    else if (spawnInRadiusAroundUnit != -1)
      place = ExtensionsStatic::GetRandPosInArea(place, static_cast<float>(spawnInRadiusAroundUnit), 64);
    if (monster && onWantedToSpawn.HasSubscriptions()) onWantedToSpawn.Invoke(monster->Settings, place);
  }
}

void SpawningAttackBehavior::AnimationFinished(std::string anim_name) {
  if (anim_name != "Shoot") return;
  m_CurrentCD = GetCD();
  m_IsShooting = false;
}

void RegisterSpawningAttackBehaviorTypes() {
  ARENA_REGISTER_TYPE(SpawningAttackBehavior, ARENA_FIELD(EnemyToSpawnName), ARENA_FIELD(coolDown),
                      ARENA_FIELD(maxCDRandomization), ARENA_FIELD(attackAnimSpeed), ARENA_FIELD(nbToSpawn),
                      ARENA_FIELD(spawnAtRandomPos), ARENA_FIELD(spawnInRadiusAroundUnit));
}
