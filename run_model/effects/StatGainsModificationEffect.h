#pragma once

#include <string>
#include <vector>

#include "run_model/effects/Effect.h"

// Changes the gain percentages of several stats at once.
class StatGainsModificationEffect : public Effect {
 public:
  std::string StatDisplayed;
  std::vector<std::string> StatsModified;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("StatDisplayed", &StatGainsModificationEffect::StatDisplayed);
    v.Field("StatsModified", &StatGainsModificationEffect::StatsModified);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
