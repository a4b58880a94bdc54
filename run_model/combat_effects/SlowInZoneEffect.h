#pragma once

#include "run_model/effects/NullEffect.h"

// A weapon that slows enemies in its zone.
class SlowInZoneEffect : public NullEffect {
 public:
  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
