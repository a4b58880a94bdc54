#pragma once

#include "run_model/effects/BurningData.h"
#include "run_model/effects/Effect.h"

// Adds to the global burn record of the effect dictionary.
class BurnChanceEffect : public Effect {
 public:
  ::BurningData BurningData;

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
