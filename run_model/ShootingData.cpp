/*
 * Works out attack speed as a fraction from percentage points.
 */
#include "run_model/ShootingData.h"

#include "run_model/ExtensionsStatic.h"
#include "run_model/WeaponStats.h"

// A stat of 20 and a modifier of 5 give 0.25; without global stats the modifier is ignored too.
void ShootingData::Init(const WeaponStats& from_stats, bool use_global_stats) {
  AttackSpeed =
      use_global_stats ? (ExtensionsStatic::GetStat("stat_attack_speed") + from_stats.AttackSpeedMod) * 0.01f : 0.0f;
}
