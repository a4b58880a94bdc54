#pragma once

#include "run_model/effects/Effect.h"
#include "run_model/weapons/RangedWeaponStats.h"

// Extra projectiles listed in the effect dictionary.
class ProjectileEffect : public Effect {
 public:
  RangedWeaponStats* WeaponStats = nullptr;
  bool AutoTargetEnemy = false;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    Effect::Describe(v);
    v.Field("WeaponStats", &ProjectileEffect::WeaponStats);
    v.Field("AutoTargetEnemy", &ProjectileEffect::AutoTargetEnemy);
  }

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;

  // The description of `count` projectiles with the given base stats, shared
  // with the projectiles a weapon sends out on a hit.
  static std::vector<std::string> ProjectileArgs(int count, const RangedWeaponStats* base);
};
