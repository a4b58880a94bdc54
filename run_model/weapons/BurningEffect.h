#pragma once

#include "run_model/effects/BurningData.h"
#include "run_model/effects/NullEffect.h"

// The burn record of the weapon or structure whose card lists it.
class BurningEffect : public NullEffect {
 public:
  ::BurningData BurningData;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    NullEffect::Describe(v);
    v.Field("BurningData", &BurningEffect::BurningData);
  }

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
