#pragma once

#include "run_model/MeleeShootingData.h"
#include "run_model/WeaponStats.h"

class MeleeWeaponStats : public WeaponStats {
 public:
  bool DealDmgOnReturen = false;  // the attack also hurts on the way back
  bool AlternateAttackType = false;
  ::MeleeShootingData MeleeShootingData;
};
