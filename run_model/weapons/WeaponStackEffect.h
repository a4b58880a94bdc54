#pragma once

#include <string>

#include "run_model/effects/NullEffect.h"

// A weapon that grows with every other copy of a named weapon held.
class WeaponStackEffect : public NullEffect {
 public:
  std::string WeaponStackedName;
  std::string WeaponStackedID;
  std::string StatDisplayedName;
  std::string StatName = "Damage";

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    NullEffect::Describe(v);
    v.Field("WeaponStackedName", &WeaponStackEffect::WeaponStackedName);
    v.Field("WeaponStackedID", &WeaponStackEffect::WeaponStackedID);
    v.Field("StatDisplayedName", &WeaponStackEffect::StatDisplayedName);
    v.Field("StatName", &WeaponStackEffect::StatName);
  }

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
