#pragma once

#include <string>

#include "run_model/weapons/RangedShootingData.h"
#include "run_model/weapons/WeaponStats.h"

class RangedWeaponStats : public WeaponStats {
 public:
  // More projectiles per shot than any weapon needs; each one is an object.
  static constexpr int MAX_PROJECTILES = 100;

  int NbProjectiles = 1;
  float ProjectileSpread = 0.0f;  // radians
  int Piercing = 0;
  float PiercingDmgReduction = 0.3f;
  int Bounce = 0;
  float BounceDmgReduction = 0.5f;
  int ProjectileSpeed = 3000;
  bool InCreaseProjectileSpeedWithRange = false;
  // SEAM: the projectile template to fire, as a resource path; the projectile
  // delivery makes it a template handle.
  std::string ProjectileScene;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    WeaponStats::Describe(v);
    v.Field("NbProjectiles", &RangedWeaponStats::NbProjectiles);
    v.Field("ProjectileSpread", &RangedWeaponStats::ProjectileSpread);
    v.Field("Piercing", &RangedWeaponStats::Piercing);
    v.Field("PiercingDmgReduction", &RangedWeaponStats::PiercingDmgReduction);
    v.Field("Bounce", &RangedWeaponStats::Bounce);
    v.Field("BounceDmgReduction", &RangedWeaponStats::BounceDmgReduction);
    v.Field("ProjectileSpeed", &RangedWeaponStats::ProjectileSpeed);
    v.Field("InCreaseProjectileSpeedWithRange", &RangedWeaponStats::InCreaseProjectileSpeedWithRange);
    v.Field("ProjectileScene", &RangedWeaponStats::ProjectileScene);
  }

  template <class V>
  static void Limits(V& v) {
    WeaponStats::Limits(v);
    v.AtLeast("NbProjectiles", &RangedWeaponStats::NbProjectiles, 0);
    v.AtMost("NbProjectiles", &RangedWeaponStats::NbProjectiles, MAX_PROJECTILES);
  }

  ::RangedShootingData RangedShootingData;

  std::string GetDamageText(const WeaponStats& stats) override;
  std::string GetCooldwonText(const WeaponStats& stats) override;
  std::string GetBouncingText(const WeaponStats& stats) override;
  std::string GetPiercingText(const WeaponStats& stats) override;

 private:
  std::string ReductionText(std::string_view label, int count, int base_count, float reduction,
                            float base_reduction) const;
};
