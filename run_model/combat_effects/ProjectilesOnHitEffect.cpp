/*
 * Describes a weapon's on-hit projectiles through ProjectileEffect's helper, with value as their
 * count.
 */
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"

#include "run_model/combat_effects/ProjectileEffect.h"

std::string ProjectilesOnHitEffect::GetID() const { return "weapon_projectiles_on_hit"; }

std::vector<std::string> ProjectilesOnHitEffect::GetArgs() {
  return ProjectileEffect::ProjectileArgs(value, weaponStats);
}
