#pragma once

#include <string>

#include "run_model/Effect.h"

// When the player picks up materials, a random enemy may take damage scaled by a stat.
class DealDamageWhenPickupGoldEffect : public Effect {
 public:
  int Chance = 3;  // percent
  std::string Stat;
};
