#pragma once

#include "combat/weapons/WeaponBase.h"

class Projectile;
class RangedWeaponStats;

// A weapon that fires projectiles from its muzzle.
class RangeWeapon : public WeaponBase {
 public:
  // This wave's stats seen as ranged stats; null when they are of another kind.
  RangedWeaponStats* RangedStats = nullptr;

  void InitWeaponStats(bool at_wave_begin) override;
  // Kills by a projectile this weapon fired count for it when its card has effects.
  void OnProjectileShot(Projectile* projectile);

 protected:
  void FitBoxCollider() override;
};
