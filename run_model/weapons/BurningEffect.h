#pragma once

#include "run_model/effects/BurningData.h"
#include "run_model/effects/NullEffect.h"

// The burn record of the weapon or structure whose card lists it.
class BurningEffect : public NullEffect {
 public:
  ::BurningData BurningData;

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
