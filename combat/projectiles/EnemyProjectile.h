#pragma once

#include "combat/projectiles/Projectile.h"

// An enemy shooter's projectile: gone at its first hit.
class EnemyProjectile : public Projectile {
 public:
  void OnHitBoxHitSomething(Unit* thing_hit) override;

 protected:
  void Awake() override;
};

// Rides a rotating pivot held by an enemy: moves out to its distance and
// then circles with the pivot.
class EnemyProjectileRotating : public EnemyProjectile {
 public:
  int MinTargetDistance = 100;
  int MaxTargetDistance = 100;
  int Speed = 100;  // units per second outward
  bool DetroyOnHit = false;
  float Damage = 1.0f;
  float DamageIncreaseEachWave = 1.0f;

  void OnUpdate(float deltaTime) override;
  void OnHitBoxHitSomething(Unit* thing_hit) override;
  float ActualTargetDistance() const { return m_ActualTargetDistance; }

 protected:
  void OnEnable() override;

  float m_ActualTargetDistance = 0.0f;
};
