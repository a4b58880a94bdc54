#pragma once

#include "run_model/weapons/ShootingData.h"

// Attack timing of a ranged weapon: the recoil out and back.
class RangedShootingData : public ShootingData {
 public:
  void Init(const WeaponStats& from_stats, bool use_global_stats) override;
  float GetAttackDuration(const WeaponStats& stats) const;
  float GetShootingTotalDuration() const;
};
