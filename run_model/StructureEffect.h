#pragma once

#include <string>
#include <vector>

#include "run_model/Effect.h"
#include "run_model/RangedWeaponStats.h"

// Structures the spawner places during a wave; `value` is how many each time.
class StructureEffect : public Effect {
 public:
  int SpawnCooldown = -1;
  // Resource path of the structure template.
  std::string StructureTemplate;
  RangedWeaponStats* Stats = nullptr;
  std::vector<Effect*> Effects;
  int SpawnAroundPlayer = -1;
  bool CanBeGrouped = true;
};
