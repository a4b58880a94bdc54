#pragma once

#include <vector>

#include "run_model/base/CardType.h"
#include "run_model/data/DataAsset.h"
#include "run_model/effects/SetEffects.h"

// The set bonuses of one weapon class: tier k - 2 for k weapons of the class (at most 4).
class SuitCardEffect : public DataAsset {
 public:
  CardType WeaponClass = CardType::Character;
  std::vector<::SetEffects> SetBonuses;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("WeaponClass", &SuitCardEffect::WeaponClass);
    v.Field("SetBonuses", &SuitCardEffect::SetBonuses);
  }
};
