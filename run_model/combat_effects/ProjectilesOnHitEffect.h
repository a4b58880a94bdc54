#pragma once

#include "run_model/effects/NullEffect.h"
#include "run_model/weapons/RangedWeaponStats.h"

// A weapon whose hits send out projectiles from the unit hit.
class ProjectilesOnHitEffect : public NullEffect {
 public:
  RangedWeaponStats* weaponStats = nullptr;
  bool AutoTargetEnemy = false;

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
