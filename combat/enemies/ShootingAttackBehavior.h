#pragma once

#include <memory>

#include "combat/units/AttackBehavior.h"
#include "engine/math/Vector2.h"

namespace engine {
class Template;
}

// A volley of pooled enemy projectiles, fired on the "Shoot" event while the
// player is within range.
class ShootingAttackBehavior : public AttackBehavior {
 public:
  // What is fired; also its pool key.
  std::shared_ptr<engine::Template> ProjectileScene;
  int ProjectileSpeed = 3000;
  float CoolDown = 60.0f;  // ticks of 1/60 s
  int Damage = 1;
  float DamageInCreaseEachWave = 1.0f;
  int MaxCDRandomization = 10;
  int MinRange = 0;
  int MaxRange = 500;
  float AttackAnimSpeed = 1.0f;
  bool RandomDirection = false;
  int NumberProjectiles = 1;
  float ProjectileSpread = 0.0f;  // radians
  bool SpawnProjectilesOnTarget = false;
  int ProjectileSpawnSpread = 0;
  bool ProjectileSpawnOnlyOnBorders = false;
  bool ConstantSpread = false;
  bool AtleastOneProjectileOnTarget = false;
  int InitialCoolDown = 0;  // ticks
  bool ShootInUnitDirection = false;
  bool RotateProjectile = true;
  bool DeleteProjectileOnDeath = false;

  void Init(MonsterController* unit) override;
  void OnFixUpdate() override;
  void Shoot() override;
  void AnimationFinished(std::string anim_name) override;

  float GetCD() const;
  // One projectile flying at `rotation` radians from `pos`.
  void SpawnProjectile(float rotation, engine::Vector2 pos);

  float CurrentCD() const { return m_CurretnCD; }
  int CurrentInitialCoolDown() const { return m_CurrentInitialCoolDown; }
  bool IsShooting() const { return m_IsShooting; }

 private:
  int m_CurrentInitialCoolDown = 0;
  float m_CurretnCD = 0.0f;
  bool m_NoTemplateTold = false;
};
