#pragma once

#include "combat/enemies/Boss.h"
#include "engine/core/Ref.h"

class Pivot;

// Speeds up (x 2.5 of the wave's speed) in its second phase.
class InvokeBoss : public Boss {
 public:
  void OnStateChange(int newState) override;
};

// Half speed in its first and third phases, x 1.5 in its second.
class MonkBoss : public Boss {
 public:
  void OnStateChange(int newState) override;
};

// Carries a ring of projectiles turning about it, faster from its first phase.
class Predator : public Boss {
 public:
  engine::Ref<::Pivot> Pivot;

  void Awake() override;
  void Init() override;
  void OnUpdate() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
  void OnStateChange(int newState) override;

 private:
  // The template's turning speed: each life starts from it again.
  float m_PivotRotationSpeed = 0.0f;
};

// Fires a volley every 15 ticks while it charges; its first phase switches
// to the second volley.
class RhinoBoss : public Boss {
 public:
  static constexpr float CHARGING_PROJECTILES_COOLDOWN = 15.0f;  // ticks of 1/60 s

  engine::Ref<AttackBehavior> CharginShootProjectilesBehavior;
  engine::Ref<AttackBehavior> CharginShootProjectilesBehavior_2;

  void Init() override;
  void OnUpdate() override;
  void OnStateChange(int newState) override;

  float CurrentProjectilesCooldown() const { return m_CurrentProjectilesCooldown; }
  AttackBehavior* CurrentCharginProjectileBehavior() const { return m_CurrentCharginProjectileBehavior.get(); }

 private:
  float m_CurrentProjectilesCooldown = 0.0f;
  engine::Ref<AttackBehavior> m_CurrentCharginProjectileBehavior;
};
