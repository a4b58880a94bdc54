#pragma once

#include "run_model/effects/Effect.h"

// Sets the cap of the player's maximum health.
class HpCapEffect : public Effect {
 public:
  bool SetCapToCurrentMaxHp = false;

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
