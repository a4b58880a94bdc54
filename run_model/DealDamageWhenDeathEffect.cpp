/*
 * Adds this effect's chance and value to a pair summed under one key, and takes them off again
 * when undone.
 */
#include "run_model/DealDamageWhenDeathEffect.h"

#include "run_model/LuckDamageEffects.h"

std::string DealDamageWhenDeathEffect::GetID() const { return "deal_damage_when_death"; }

void DealDamageWhenDeathEffect::Apply() { LuckDamageEffects::AddToPair("dmg_when_death_from_luck", Chance, value); }

// Chance and value must be the same as at Apply, or a remainder stays in the sums.
void DealDamageWhenDeathEffect::UnApply() {
  LuckDamageEffects::AddToPair("dmg_when_death_from_luck", -Chance, -value);
}

std::vector<std::string> DealDamageWhenDeathEffect::GetArgs() { return LuckDamageEffects::Args(Chance, value, Stat); }
