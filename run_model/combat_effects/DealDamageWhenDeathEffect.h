#pragma once

#include <string>

#include "run_model/combat_effects/LuckDamageEffect.h"

// When an enemy dies, a random enemy may take damage scaled by a stat.
class DealDamageWhenDeathEffect : public LuckDamageEffect {
 public:
  std::string GetID() const override { return "deal_damage_when_death"; }

 protected:
  const char* PairKey() const override { return "dmg_when_death_from_luck"; }
};
