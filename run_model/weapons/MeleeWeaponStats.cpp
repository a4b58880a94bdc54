#include "run_model/weapons/MeleeWeaponStats.h"

#include "engine/io/Format.h"
#include "engine/math/Mathf.h"

std::string MeleeWeaponStats::GetDamageText(const WeaponStats& stats) {
  return GetDamageTextWithScalingStats(stats, 0);
}

// Seconds from one attack to the next: the thrust, the way back, the recoil
// and the cooldown. The timing record is left set up from the base stats.
std::string MeleeWeaponStats::GetCooldwonText(const WeaponStats& stats) {
  MeleeShootingData.Init(*this, true);
  const float total = MeleeShootingData.GetShootingTotalDuration() + static_cast<float>(coolDown) / 60.0f;
  MeleeShootingData.Init(stats, true);
  const float base_total = MeleeShootingData.GetShootingTotalDuration() + static_cast<float>(stats.coolDown) / 60.0f;
  return engine::Format(GetColor(-total, -base_total), engine::Mathf::Round2(total)) + "s";
}
