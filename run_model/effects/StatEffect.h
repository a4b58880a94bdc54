#pragma once

#include <string>

#include "run_model/effects/Effect.h"

// Joins the list of the effect dictionary named by `EffectKey`; the walkers of that
// list add `value` to the stat `Key` at their moment.
class StatEffect : public Effect {
 public:
  std::string EffectKey;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("EffectKey", &StatEffect::EffectKey);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
