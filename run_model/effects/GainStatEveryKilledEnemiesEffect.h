#pragma once

#include <string>

#include "run_model/effects/NullEffect.h"

// A weapon that raises a run stat every `value` kills of the wave.
class GainStatEveryKilledEnemiesEffect : public NullEffect {
 public:
  std::string Stat;
  int StatNumber = 0;

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
