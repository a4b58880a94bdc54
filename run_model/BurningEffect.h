#pragma once

#include "run_model/BurningData.h"
#include "run_model/NullEffect.h"

// The burn record of the weapon or structure whose card lists it.
class BurningEffect : public NullEffect {
 public:
  ::BurningData BurningData;
};
