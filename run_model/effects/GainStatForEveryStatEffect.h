#pragma once

#include <string>

#include "run_model/effects/Effect.h"

// A stat link: `value` of the stat `Key` for every `NumberStatScaled` of `StatScaled`
// ("materials" scales with the materials held).
class GainStatForEveryStatEffect : public Effect {
 public:
  int NumberStatScaled = 0;
  std::string StatScaled;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("NumberStatScaled", &GainStatForEveryStatEffect::NumberStatScaled);
    v.Field("StatScaled", &GainStatForEveryStatEffect::StatScaled);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
  // floor(source / NumberStatScaled * value): the bonus the link gives now.
  int CurrentBonus() const;
};
