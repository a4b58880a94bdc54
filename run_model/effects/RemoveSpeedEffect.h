#pragma once

#include "run_model/effects/Effect.h"

// Hits slow enemies down by `value` percent, to at most `MaxRemoved` percent.
class RemoveSpeedEffect : public Effect {
 public:
  int MaxRemoved = 20;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("MaxRemoved", &RemoveSpeedEffect::MaxRemoved);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
