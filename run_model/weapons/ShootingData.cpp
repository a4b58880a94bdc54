/*
 * Sets a weapon's attack speed as a fraction: a stat of 30 and a modifier of 20 give 0.5.
 */
#include "run_model/weapons/ShootingData.h"

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/WeaponStats.h"

void ShootingData::Init(const WeaponStats& from_stats, bool use_global_stats) {
  AttackSpeed =
      use_global_stats ? (ExtensionsStatic::GetStat("stat_attack_speed") + from_stats.AttackSpeedMod) * 0.01f : 0.0f;
}
