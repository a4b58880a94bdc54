#pragma once

#include "run_model/base/TierData.h"
#include "run_model/cards/CardBase.h"
#include "run_model/effects/Effect.h"

// Adds a card to the run's starting items.
class StartingItemEffect : public Effect {
 public:
  ::TierData ItemType = ::TierData::ALL_ITEMS;  // authoring information
  int ItemNumber = 0;                           // authoring information
  CardBase* Item = nullptr;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("ItemType", &StartingItemEffect::ItemType);
    v.Field("ItemNumber", &StartingItemEffect::ItemNumber);
    v.Field("Item", &StartingItemEffect::Item);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
