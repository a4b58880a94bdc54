#pragma once

#include "combat/weapons/WeaponShootingBehavior.h"
#include "run_model/weapons/MeleeShootingData.h"

class MeleeWeapon;

// A melee weapon's strike: a thrust straight out to the weapon's range, or a
// sweep across the target. The hit box is on from the strike to the return
// (to the end for weapons that also hurt on the way back).
class MeleeWeaponShootingBehavior : public WeaponShootingBehavior {
 public:
  static constexpr int MIN_SWEEP_DISTANCE = 250;

  engine::Ref<MeleeWeapon> Parent;

  void Init(WeaponBase* weapon) override;
  void Shoot(float distance) override;

  void MeleeThrusAttack(engine::Vector2 start);
  void MeleeSweepAttack(engine::Vector2 start, float distance);

  const MeleeShootingData& ShootingData() const { return m_ShootingData; }
  // The sweep length of the last sweep and the x its strike reached.
  float LastSweepDistance() const { return m_LastSweepDistance; }

 private:
  MeleeShootingData m_ShootingData;
  float m_LastSweepDistance = 0.0f;
};
