#pragma once

#include <string>
#include <vector>

#include "run_model/effects/Effect.h"

// Changes the gain percentages of several stats at once.
class StatGainsModificationEffect : public Effect {
 public:
  std::string StatDisplayed;
  std::vector<std::string> StatsModified;

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
