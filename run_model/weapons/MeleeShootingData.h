#pragma once

#include "run_model/weapons/ShootingData.h"

// Attack timing of a melee weapon: the thrust out, the way back and the recoil.
class MeleeShootingData : public ShootingData {
 public:
  static constexpr float BASE_ATK_DURATION = 0.2f;

  float RangeFactor = 0.0f;
  float RecoilDuration = 0.0f;
  float BackDuration = 0.0f;

  void Init(const WeaponStats& from_stats, bool use_global_stats) override;
  // How many reach units of 70 (more with attack speed, at most 120) `distance` is.
  float GetRangeFactor(float distance) const;
  // Seconds of the thrust out.
  float GetAttackDuration() const;
  // Half the thrust, the way back and the recoil.
  float GetShootingTotalDuration() const;
  void UpdateAttackDuration(float distance_to_target);
};
