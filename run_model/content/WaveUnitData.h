#pragma once

#include <string>

#include "run_model/data/DataAsset.h"
#include "run_model/base/EntityType.h"
#include "run_model/content/MonsterSettings.h"

// One kind of unit in a spawn group, with how many come at once.
class WaveUnitData : public DataAsset {
 public:
  std::string Number;
  EntityType UnitType = EntityType::ENEMY;
  int min_number = 1;
  int max_number = 1;
  float spawn_chance = 1.0f;
  std::string MonsterSettingsContent;
  MonsterSettings* UnitData = nullptr;
};
