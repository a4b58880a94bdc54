#pragma once

#include "run_model/effects/Effect.h"

// The pacifist rule: materials at the end of a wave for the enemies left alive.
class PacifistEffect : public Effect {
 public:
  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
