#pragma once

#include "run_model/weapons/MeleeShootingData.h"
#include "run_model/weapons/WeaponStats.h"

class MeleeWeaponStats : public WeaponStats {
 public:
  bool DealDmgOnReturen = false;  // the attack also hurts on the way back
  bool AlternateAttackType = false;
  ::MeleeShootingData MeleeShootingData;

  std::string GetDamageText(const WeaponStats& stats) override;
  std::string GetCooldwonText(const WeaponStats& stats) override;
};
