/*
 * Times a ranged shot as twice the recoil of the given stats; attack speed counts only as far as
 * that recoil already includes it.
 */
#include "run_model/weapons/RangedShootingData.h"

#include "run_model/weapons/WeaponStats.h"

void RangedShootingData::Init(const WeaponStats& from_stats, bool use_global_stats) {
  ShootingData::Init(from_stats, use_global_stats);
  AttackDuration = GetAttackDuration(from_stats);
}

// The recoil goes out and comes back.
float RangedShootingData::GetAttackDuration(const WeaponStats& stats) const { return stats.RecoilDuration * 2.0f; }

float RangedShootingData::GetShootingTotalDuration() const { return AttackDuration; }
