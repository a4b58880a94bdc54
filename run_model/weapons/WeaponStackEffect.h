#pragma once

#include <string>

#include "run_model/effects/NullEffect.h"

// A weapon that grows with every other copy of a named weapon held.
class WeaponStackEffect : public NullEffect {
 public:
  std::string WeaponStackedName;
  std::string WeaponStackedID;
  std::string StatDisplayedName;
  std::string StatName = "Damage";

  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
