/*
 * Merges this effect's burn record into the shared one under "burn_chance" and removes it again on
 * undo. The member BurningData hides its type inside the class, so the type is written with a
 * leading ::.
 */
#include "run_model/combat_effects/BurnChanceEffect.h"

#include <cmath>

#include "engine/io/Format.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/WeaponService.h"

std::string BurnChanceEffect::GetID() const { return "burn_chance"; }

void BurnChanceEffect::ApplyTo(EffectDictionary& effects) {
  if (auto global = ExtensionsStatic::GetEffect<::BurningData>(effects, "burn_chance")) global->Merge(BurningData);
}

void BurnChanceEffect::UnApplyFrom(EffectDictionary& effects) {
  if (auto global = ExtensionsStatic::GetEffect<::BurningData>(effects, "burn_chance")) global->Remove(BurningData);
}

std::vector<std::string> BurnChanceEffect::GetArgs() {
  const ::BurningData d = WeaponService::InitBurningData(BurningData, true, false);
  // Chance is a fraction shown as a whole percent, rounded down: 0.255 gives 25.
  return {std::to_string(static_cast<int>(std::floor(d.Chance * 100.0f))), engine::FormatFloat(d.Damage),
          std::to_string(d.Duration), WeaponService::GetScalingStatsText("stat_elemental_damage", 1.0f)};
}
