#pragma once

#include <string>

#include "run_model/Effect.h"

// When an enemy dies, a random enemy may take damage scaled by a stat.
class DealDamageWhenDeathEffect : public Effect {
 public:
  int Chance = 3;  // percent
  std::string Stat;
};
