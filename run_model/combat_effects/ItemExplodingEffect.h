#pragma once

#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/WeaponStats.h"

// An explosion listed in the effect dictionary (on the player's hurt, on an enemy's death).
class ItemExplodingEffect : public ExplodingEffect {
 public:
  // Base stats of the explosion's damage.
  ::WeaponStats* WeaponStats = nullptr;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    ExplodingEffect::Describe(v);
    v.Field("WeaponStats", &ItemExplodingEffect::WeaponStats);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
