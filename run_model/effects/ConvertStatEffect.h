#pragma once

#include <string>

#include "run_model/effects/Effect.h"

// Converts part of one stat into another at the end of each wave.
class ConvertStatEffect : public Effect {
 public:
  std::string EffectKey;
  float PctConverted = 0.0f;
  std::string ToStat = "stat_max_hp";
  int ToValue = 1;

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
