#pragma once

#include "run_model/effects/Effect.h"

// Sets the cap of the player's maximum health.
class HpCapEffect : public Effect {
 public:
  bool SetCapToCurrentMaxHp = false;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("SetCapToCurrentMaxHp", &HpCapEffect::SetCapToCurrentMaxHp);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
