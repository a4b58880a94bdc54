/*
 * Extends the common weapon numbers with the projectile settings and holds the ranged attack
 * timing by value.
 */
#pragma once

#include <string>

#include "run_model/RangedShootingData.h"
#include "run_model/WeaponStats.h"

class RangedWeaponStats : public WeaponStats {
 public:
  // The defaults give one projectile with no spread, piercing or bounce.
  int NbProjectiles = 1;
  float ProjectileSpread = 0.0f;  // radians
  int Piercing = 0;
  float PiercingDmgReduction = 0.3f;
  int Bounce = 0;
  float BounceDmgReduction = 0.5f;
  int ProjectileSpeed = 3000;
  bool InCreaseProjectileSpeedWithRange = false;
  std::string ProjectileScene;  // resource path of the projectile template
  ::RangedShootingData RangedShootingData;
};
