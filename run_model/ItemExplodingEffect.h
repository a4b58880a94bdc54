#pragma once

#include "run_model/ExplodingEffect.h"
#include "run_model/WeaponStats.h"

// An explosion listed in the effect dictionary (on the player's hurt, on an enemy's death).
class ItemExplodingEffect : public ExplodingEffect {
 public:
  // Base stats of the explosion's damage.
  ::WeaponStats* WeaponStats = nullptr;
};
