#pragma once

#include "run_model/effects/NullEffect.h"

// A weapon whose hits explode with probability `Chance`.
class ExplodingEffect : public NullEffect {
 public:
  float Chance = 1.0f;
  float Scale = 1.0f;
  int BaseSmokeAmount = 40;
  float SoundDBMod = 0.1f;

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
