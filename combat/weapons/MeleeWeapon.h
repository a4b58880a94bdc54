#pragma once

#include "combat/weapons/WeaponBase.h"
#include "run_model/base/CardType.h"

class MeleeWeaponStats;

// A weapon that strikes with its picture: thrusts reach maxRange + 50, sweeps
// need the target within maxRange.
class MeleeWeapon : public WeaponBase {
 public:
  // This wave's stats seen as melee stats; null when they are of another kind.
  MeleeWeaponStats* MeleeStats = nullptr;
  ::AttackType NextAttackType = ::AttackType::THRUST;

  void WeaponEnable(WeaponCard* card) override;
  void InitWeaponStats(bool at_wave_begin) override;
  int GetMaxRange() override;
  void Shoot() override;

 protected:
  void FitBoxCollider() override;
};
