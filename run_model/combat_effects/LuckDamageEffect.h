#pragma once

#include <string>
#include <vector>

#include "run_model/effects/Effect.h"

// Base of the effects that may deal damage to a random enemy, scaled by a
// stat: they add to one summed pair in the dictionary and describe themselves
// alike; only the pair's key tells them apart.
class LuckDamageEffect : public Effect {
 public:
  int Chance = 3;  // percent
  std::string Stat;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("Chance", &LuckDamageEffect::Chance);
    v.Field("Stat", &LuckDamageEffect::Stat);
  }

  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  // [chance, damage (never below 1), the scaling as text and icon].
  std::vector<std::string> GetArgs() override;

 protected:
  // Element 0 the summed chance in percent, element 1 the summed value.
  virtual const char* PairKey() const = 0;

 private:
  void AddToPair(EffectDictionary& effects, int chance, int amount) const;
};
