#pragma once

#include <string>

#include "run_model/combat_effects/LuckDamageEffect.h"

// When the player picks up materials, a random enemy may take damage scaled by a stat.
class DealDamageWhenPickupGoldEffect : public LuckDamageEffect {
 public:
  std::string GetID() const override { return "deal_damage_when_pickup_gold"; }

 protected:
  const char* PairKey() const override { return "dmg_when_pickup_gold_from_luck"; }
};
