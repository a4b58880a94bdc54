#pragma once

#include <string>

#include "run_model/NullEffect.h"

// A weapon that raises a run stat every `value` kills of the wave.
class GainStatEveryKilledEnemiesEffect : public NullEffect {
 public:
  std::string Stat;
  int StatNumber = 0;
};
