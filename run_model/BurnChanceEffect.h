#pragma once

#include "run_model/BurningData.h"
#include "run_model/Effect.h"

// Adds to the global burn record of the effect dictionary.
class BurnChanceEffect : public Effect {
 public:
  ::BurningData BurningData;
};
