#pragma once

#include "run_model/effects/Effect.h"

// Replaces an integer entry, remembering the value it replaced.
class ReplaceEffect : public Effect {
 public:
  // The entry's value before the last apply (state kept in the shared asset).
  int BaseValue = 0;

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
};
