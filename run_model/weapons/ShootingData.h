#pragma once

class WeaponStats;

// Attack timing of a weapon, worked out from attack speed and recoil.
class ShootingData {
 public:
  virtual ~ShootingData() = default;

  float AttackSpeed = 0.0f;
  float AttackDuration = 0.0f;

  // The base sets the attack speed: the final attack speed stat plus the
  // weapon's own modifier, as a fraction, with `use_global_stats`; else 0.
  virtual void Init(const WeaponStats& from_stats, bool use_global_stats);
};
