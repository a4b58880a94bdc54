#pragma once

#include "run_model/effects/NullEffect.h"

// A weapon whose hits explode with probability `Chance`.
class ExplodingEffect : public NullEffect {
 public:
  float Chance = 1.0f;
  float Scale = 1.0f;
  int BaseSmokeAmount = 40;
  float SoundDBMod = 0.1f;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    NullEffect::Describe(v);
    v.Field("Chance", &ExplodingEffect::Chance);
    v.Field("Scale", &ExplodingEffect::Scale);
    v.Field("BaseSmokeAmount", &ExplodingEffect::BaseSmokeAmount);
    v.Field("SoundDBMod", &ExplodingEffect::SoundDBMod);
  }

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
