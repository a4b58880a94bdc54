/*
 * Gives the id and the arguments of a burn: damage and duration as InitBurningData works them out
 * with the player's bonuses, then the elemental icon.
 */
#include "run_model/weapons/BurningEffect.h"

#include "engine/io/Format.h"
#include "run_model/weapons/WeaponService.h"

std::string BurningEffect::GetID() const { return "weapon_burning"; }

std::vector<std::string> BurningEffect::GetArgs() {
  const ::BurningData d = WeaponService::InitBurningData(BurningData, false, false);
  return {engine::FormatFloat(d.Damage), std::to_string(d.Duration),
          WeaponService::GetScalingStatsText("stat_elemental_damage", 1.0f)};
}
