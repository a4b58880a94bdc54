#include "run_model/combat_effects/TurretEffect.h"

#include "run_model/weapons/WeaponService.h"

std::string TurretEffect::GetID() const { return "turret"; }

// [damage, scaling icons, spawn cooldown, projectiles per attack, bounces], as
// the structure will shoot.
std::vector<std::string> TurretEffect::GetArgs() {
  const auto stats = WeaponService::InitRangedStats(Stats, 0, nullptr, &Effects, true);
  const std::string icons =
      WeaponService::GetScalingStatsIcons(Stats != nullptr ? Stats->ScalingStats : std::vector<ScalingStat>{});
  return {std::to_string(stats->damage), icons, std::to_string(SpawnCooldown), std::to_string(stats->NbProjectiles),
          std::to_string(stats->Bounce)};
}
