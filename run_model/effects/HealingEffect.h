/*
 * Applying sends a heal event at once, so taking the effect back does nothing.
 */
#pragma once

#include "run_model/effects/Effect.h"

// Heals the player when applied.
class HealingEffect : public Effect {
 public:
  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
