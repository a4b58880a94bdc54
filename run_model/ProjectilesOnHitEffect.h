#pragma once

#include "run_model/NullEffect.h"
#include "run_model/RangedWeaponStats.h"

// A weapon whose hits send out projectiles from the unit hit.
class ProjectilesOnHitEffect : public NullEffect {
 public:
  RangedWeaponStats* weaponStats = nullptr;
  bool AutoTargetEnemy = false;
};
