#pragma once

#include <string>
#include <vector>

#include "run_model/effects/Effect.h"
#include "run_model/weapons/RangedWeaponStats.h"

// Structures the spawner places during a wave; `value` is how many each time.
class StructureEffect : public Effect {
 public:
  int SpawnCooldown = -1;
  // SEAM: the structure template the spawner places, as a resource path; the
  // structures make it a template handle.
  std::string StructureTemplate;
  RangedWeaponStats* Stats = nullptr;
  std::vector<Effect*> Effects;
  int SpawnAroundPlayer = -1;
  bool CanBeGrouped = true;

  std::string GetID() const override;
  void ApplyTo(EffectDictionary& effects) override;
  void UnApplyFrom(EffectDictionary& effects) override;
  std::vector<std::string> GetArgs() override;
};
