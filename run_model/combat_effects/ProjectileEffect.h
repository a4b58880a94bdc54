#pragma once

#include "run_model/effects/Effect.h"
#include "run_model/weapons/RangedWeaponStats.h"

// Extra projectiles listed in the effect dictionary.
class ProjectileEffect : public Effect {
 public:
  RangedWeaponStats* WeaponStats = nullptr;
  bool AutoTargetEnemy = false;

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;

  // The description of `count` projectiles with the given base stats, shared
  // with the projectiles a weapon sends out on a hit.
  static std::vector<std::string> ProjectileArgs(int count, const RangedWeaponStats* base);
};
