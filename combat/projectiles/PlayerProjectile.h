#pragma once

#include <vector>

#include "combat/projectiles/Projectile.h"
#include "combat/units/HitBox.h"
#include "run_model/effects/Effect.h"
#include "run_model/weapons/RangedWeaponStats.h"

// The player's side projectile (weapons, turrets, item effects): its own copy
// of the ranged stats, a range limit, piercing and bouncing with the damage
// falling at each step, extra bounces or pierces on critical hits, life steal
// and an optional payload of further projectiles.
class PlayerProjectile : public Projectile {
 public:
  static constexpr int PROJECTILE_ADDITIONAL_DISTANCE = 100;
  // Degrees added to the spin each step.
  static constexpr float SPIN_STEP = 25.0f;

  // False: no steps until EnableUpdate (a template's animation may call it).
  bool EnablePhysicsProcess = true;
  // Anything but 0 spins the drawing.
  int RotationSpeed = 0;
  // This projectile's own stats: Piercing, Bounce and maxRange change in flight.
  RangedWeaponStats WeaponStats;
  engine::Vector3 SpawnPosition;

  void InitData(engine::Vector2 velocity, engine::Vector2 pos, std::shared_ptr<engine::Template> projectileTemplate,
                Unit* owner) override;
  void OnUpdate(float deltaTime) override;
  void OnHitBoxHitSomething(Unit* thing_hit) override;
  void OnHitboxCriticallyHitSomething(Unit* thing_hit);
  // The hit box's effects and on-hit payload. The projectile keeps copies of
  // the effects whose charges it spends, so the card's own are never changed.
  void SetEffect(const std::vector<Effect*>& effects);
  void EnableUpdate() { m_EnableUpdate = true; }
  void Bounce(Unit* unit);

  float SpinDegrees() const { return m_RotationRad; }

 protected:
  void Awake() override;
  // Runs once, when the object first becomes active.
  virtual void OnFirstActive();

  bool m_EnableUpdate = false;
  float m_RotationRad = 0.0f;  // degrees, despite the name

 private:
  // Copies of the effects with per-projectile charges; reused from shot to
  // shot, so their storage stays put while the hit box points at them.
  std::vector<Effect> m_OwnEffects;
};

// Slows what its second hit box touches.
class TaserProjectile : public PlayerProjectile {
 public:
  engine::Ref<::HitBox> SlowHitBox;
  void OnSlowHitBoxHitSomething(Unit* thing_hit);

 protected:
  void Awake() override;
  ::HitBox* SideHitBox() const override { return SlowHitBox.get(); }
  // Runs once, when the projectile is created.
  virtual void OnCreate();
};

// Its hit box turns on 0 to 3 ticks after it sets off.
class DelayedPlayerProjectile : public PlayerProjectile {
 public:
  void InitData(engine::Vector2 velocity, engine::Vector2 pos, std::shared_ptr<engine::Template> projectileTemplate,
                Unit* owner) override;
  void OnUpdate(float deltaTime) override;
  float Delay() const { return m_Delay; }

 protected:
  float m_Delay = 0.0f;  // ticks of 1/60 s
};

class DelayedTaserProjectile : public DelayedPlayerProjectile {
 public:
  engine::Ref<::HitBox> SlowHitBox;
  void OnSlowHitBoxHitSomething(Unit* thing_hit);

 protected:
  void Awake() override;
  ::HitBox* SideHitBox() const override { return SlowHitBox.get(); }
};
