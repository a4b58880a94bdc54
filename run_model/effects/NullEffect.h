#pragma once

#include "run_model/effects/Effect.h"

// Base of the effects that live on their weapon or structure card and are read
// there; applying one changes nothing in the effect dictionary.
class NullEffect : public Effect {
 public:
  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
};
