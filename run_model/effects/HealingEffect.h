#pragma once

#include "run_model/effects/Effect.h"

// Heals the player when applied.
class HealingEffect : public Effect {
 public:
  std::string GetID() const override;
  void Apply() override;
  void UnApply() override;
  std::vector<std::string> GetArgs() override;
};
