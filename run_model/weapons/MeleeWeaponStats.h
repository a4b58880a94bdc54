#pragma once

#include "run_model/weapons/MeleeShootingData.h"
#include "run_model/weapons/WeaponStats.h"

class MeleeWeaponStats : public WeaponStats {
 public:
  bool DealDmgOnReturen = false;  // the attack also hurts on the way back
  bool AlternateAttackType = false;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    WeaponStats::Describe(v);
    v.Field("DealDmgOnReturen", &MeleeWeaponStats::DealDmgOnReturen);
    v.Field("AlternateAttackType", &MeleeWeaponStats::AlternateAttackType);
  }

  ::MeleeShootingData MeleeShootingData;

  std::string GetDamageText(const WeaponStats& stats) override;
  std::string GetCooldwonText(const WeaponStats& stats) override;
};
