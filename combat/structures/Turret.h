#pragma once

#include <string>
#include <vector>

#include "combat/structures/Structure.h"
#include "combat/units/OnTriggerEvent.h"
#include "combat/units/Unit.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"

// Shoots the nearest unit in its range circle. The "Shoot" trigger starts the
// shoot animation, whose event calls Shoot(); leaving that state starts the
// cooldown.
class Turret : public Structure {
 public:
  // Where the projectiles leave from: the child "Muzzle", else the turret.
  engine::Ref<engine::Transform> Muzzle;

  void Awake() override;
  void OnDestroy() override;
  void OnFixUpdate() override;
  void OnAnimationFinished(std::string name) override;
  void SetData(StructureEffect* data) override;

  void Shoot();
  void OnRangeBodyEntered(engine::Collider2D& collider);
  void OnRangeBodyExited(engine::Collider2D& collider);
  void OnTargetDied(Unit* unit);
  bool ShouldShoot();
  Unit* GetNearsetMonster();

  // Read-only views for the match and the tests.
  Unit* CurrentTarget() const { return m_CurrentTarget.get(); }
  std::vector<Unit*> TargetsInRange() const;
  bool IsShooting() const { return m_IsShooting; }
  float Cooldown() const { return m_Cooldown; }
  float NextProRotation() const { return m_NextProRotation; }
  float DistanceCache() const { return m_DistanceCache; }
  engine::CircleCollider2D* RangeCircle() const { return m_CircleCollider.get(); }

 protected:
  float DrawCooldown() const;
  float AngleTo(const Unit& unit) const;
  void DropTargets();

  // Units in range in the order they entered; a destroyed one reads absent.
  // Each keeps its transform, which lives as long as the unit: every turret
  // scans its whole list every step.
  struct InRange {
    engine::Ref<Unit> unit;
    engine::Transform* at;
  };
  std::vector<InRange> m_TargetsInRange;
  engine::Ref<Unit> m_CurrentTarget;
  bool m_IsShooting = false;
  float m_NextProRotation = 0.0f;  // degrees
  float m_DistanceCache = 0.0f;
  float m_Cooldown = 0.0f;  // ticks of 1/60 s
  float m_ShootingSpeed = 1.0f;
  engine::Ref<engine::CircleCollider2D> m_CircleCollider;
  engine::Ref<::OnTriggerEvent> m_OnTriggerEvent;
  // No range circle or relay: it never shoots.
  bool m_CannotAim = false;
};
