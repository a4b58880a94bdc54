#pragma once

#include <string>

#include "run_model/effects/NullEffect.h"

// A weapon that raises a run stat every `value` kills of the wave.
class GainStatEveryKilledEnemiesEffect : public NullEffect {
 public:
  std::string Stat;
  int StatNumber = 0;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    NullEffect::Describe(v);
    v.Field("Stat", &GainStatEveryKilledEnemiesEffect::Stat);
    v.Field("StatNumber", &GainStatEveryKilledEnemiesEffect::StatNumber);
  }

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
