#pragma once

#include "run_model/NullEffect.h"

// A weapon whose hits explode with probability `Chance`.
class ExplodingEffect : public NullEffect {
 public:
  float Chance = 1.0f;
  float Scale = 1.0f;
  int BaseSmokeAmount = 40;
  float SoundDBMod = 0.1f;
};
