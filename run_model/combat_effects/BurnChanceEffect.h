#pragma once

#include "run_model/effects/BurningData.h"
#include "run_model/effects/Effect.h"

// Adds to the global burn record of the effect dictionary.
class BurnChanceEffect : public Effect {
 public:
  ::BurningData BurningData;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("BurningData", &BurnChanceEffect::BurningData);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
