#pragma once

#include "run_model/ShootingData.h"

// Attack timing of a melee weapon: the thrust out, the way back and the recoil.
class MeleeShootingData : public ShootingData {
 public:
  static constexpr float BASE_ATK_DURATION = 0.2f;

  float RangeFactor = 0.0f;
  float RecoilDuration = 0.0f;
  float BackDuration = 0.0f;
};
