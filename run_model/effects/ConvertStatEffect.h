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

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("EffectKey", &ConvertStatEffect::EffectKey);
    v.Field("PctConverted", &ConvertStatEffect::PctConverted);
    v.Field("ToStat", &ConvertStatEffect::ToStat);
    v.Field("ToValue", &ConvertStatEffect::ToValue);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
