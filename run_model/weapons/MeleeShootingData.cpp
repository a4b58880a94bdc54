/*
 * Works out a melee attack's timing from attack speed, distance and recoil; Init takes the
 * weapon's full range, UpdateAttackDuration the actual distance.
 */
#include "run_model/weapons/MeleeShootingData.h"

#include <algorithm>

#include "run_model/weapons/WeaponStats.h"

void MeleeShootingData::Init(const WeaponStats& from_stats, bool use_global_stats) {
  // Must come first: it sets AttackSpeed, which the range factor and both durations read.
  ShootingData::Init(from_stats, use_global_stats);
  RangeFactor = GetRangeFactor(static_cast<float>(from_stats.maxRange));
  AttackDuration = GetAttackDuration();
  RecoilDuration = from_stats.RecoilDuration;
  BackDuration = AttackSpeed > 0.0f ? 0.2f / (AttackSpeed * 3.0f + 1.0f) : 0.2f;
}

// Faster weapons reach further per unit of thrust, up to a reach of 120.
float MeleeShootingData::GetRangeFactor(float distance) const {
  // At an attack speed of 0.6 the reach is 84, so a distance of 168 gives 2.
  const float reach = std::clamp((AttackSpeed / 3.0f + 1.0f) * 70.0f, 70.0f, 120.0f);
  return std::max(0.0f, distance / reach);
}

float MeleeShootingData::GetAttackDuration() const {
  return std::max(0.01f, BASE_ATK_DURATION - 0.1f * AttackSpeed) + 0.15f * RangeFactor;
}

float MeleeShootingData::GetShootingTotalDuration() const {
  return AttackDuration * 0.5f + BackDuration + RecoilDuration;
}

void MeleeShootingData::UpdateAttackDuration(float distance_to_target) {
  RangeFactor = GetRangeFactor(distance_to_target);
  AttackDuration = GetAttackDuration();
}
