#pragma once

#include "run_model/effects/ReplaceEffect.h"

// Replaces a weapon-tier bound of the shop.
class TierEffect : public ReplaceEffect {
 public:
  std::vector<std::string> GetArgs() override;
};
