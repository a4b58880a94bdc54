/*
 * Lists the effect itself under Key in the dictionary and removes it from there again. Its
 * description goes through a static helper that needs just a count and base stats, so effects
 * outside this class can use it.
 */
#include "run_model/combat_effects/ProjectileEffect.h"

#include "run_model/effects/EffectLists.h"
#include "run_model/weapons/WeaponService.h"

std::string ProjectileEffect::GetID() const { return "projectile"; }

void ProjectileEffect::ApplyTo(EffectDictionary& effects) { EffectLists::Join<ProjectileEffect>(effects, Key, this); }

void ProjectileEffect::UnApplyFrom(EffectDictionary& effects) {
  EffectLists::Leave<ProjectileEffect>(effects, Key, this);
}

std::vector<std::string> ProjectileEffect::GetArgs() { return ProjectileArgs(value, WeaponStats); }

// [count, effective damage, units hit (bounces + 1), the scaling icons].
std::vector<std::string> ProjectileEffect::ProjectileArgs(int count, const RangedWeaponStats* base) {
  // Neither card types nor effects are passed in, so the damage shown takes no account of a
  // particular weapon's own.
  const auto stats = WeaponService::InitRangedStats(base, 0, nullptr, nullptr, false);
  const std::string icons =
      WeaponService::GetScalingStatsIcons(base != nullptr ? base->ScalingStats : std::vector<ScalingStat>{});
  return {std::to_string(count), std::to_string(stats->damage), std::to_string(stats->Bounce + 1), icons};
}
