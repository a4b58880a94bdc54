#pragma once

#include "run_model/effects/NullEffect.h"
#include "run_model/weapons/RangedWeaponStats.h"

// A weapon whose hits send out projectiles from the unit hit.
class ProjectilesOnHitEffect : public NullEffect {
 public:
  RangedWeaponStats* weaponStats = nullptr;
  bool AutoTargetEnemy = false;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    NullEffect::Describe(v);
    v.Field("weaponStats", &ProjectilesOnHitEffect::weaponStats);
    v.Field("AutoTargetEnemy", &ProjectilesOnHitEffect::AutoTargetEnemy);
  }

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
