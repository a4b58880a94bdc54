#pragma once

#include <string>

#include "run_model/base/CardType.h"
#include "run_model/effects/Effect.h"

// Adds `value` to the stat property `StatName` of every weapon of class `CardType`.
class ClassBonusEffect : public Effect {
 public:
  ::CardType CardType = ::CardType::Character;
  std::string StatDisplayedName = "stat_damage";
  std::string StatName = "Damage";

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("CardType", &ClassBonusEffect::CardType);
    v.Field("StatDisplayedName", &ClassBonusEffect::StatDisplayedName);
    v.Field("StatName", &ClassBonusEffect::StatName);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
