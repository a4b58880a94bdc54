#pragma once

#include <memory>

#include "run_model/weapons/RangedWeaponStats.h"

// The payload a hit box carries for weapons whose hits send out more
// projectiles from the unit hit.
class ProjectilesOnHit {
 public:
  ProjectilesOnHit(int number, std::shared_ptr<RangedWeaponStats> weaponData, bool autoTargetEnemy)
      : Number(number), WeaponData(std::move(weaponData)), AutoTargetEnemy(autoTargetEnemy) {}

  int Number = 0;                                 // projectiles per hit
  std::shared_ptr<RangedWeaponStats> WeaponData;  // their stats
  bool AutoTargetEnemy = false;
};
