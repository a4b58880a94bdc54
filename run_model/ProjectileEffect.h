#pragma once

#include "run_model/Effect.h"
#include "run_model/RangedWeaponStats.h"

// Extra projectiles listed in the effect dictionary.
class ProjectileEffect : public Effect {
 public:
  RangedWeaponStats* WeaponStats = nullptr;
  bool AutoTargetEnemy = false;
};
