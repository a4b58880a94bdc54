/*
 * Sums chance and value under a key of its own, apart from the one for deaths.
 */
#include "run_model/DealDamageWhenPickupGoldEffect.h"

#include "run_model/LuckDamageEffects.h"

std::string DealDamageWhenPickupGoldEffect::GetID() const { return "deal_damage_when_pickup_gold"; }

void DealDamageWhenPickupGoldEffect::Apply() {
  LuckDamageEffects::AddToPair("dmg_when_pickup_gold_from_luck", Chance, value);
}

// Two applied effects with chance 3 add 6 to the sum; undoing one leaves 3.
void DealDamageWhenPickupGoldEffect::UnApply() {
  LuckDamageEffects::AddToPair("dmg_when_pickup_gold_from_luck", -Chance, -value);
}

std::vector<std::string> DealDamageWhenPickupGoldEffect::GetArgs() {
  return LuckDamageEffects::Args(Chance, value, Stat);
}
