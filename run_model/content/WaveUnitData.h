#pragma once

#include <string>

#include "run_model/base/EntityType.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/data/DataAsset.h"

// One kind of unit in a spawn group, with how many come at once.
class WaveUnitData : public DataAsset {
 public:
  std::string Number;
  EntityType UnitType = EntityType::ENEMY;
  // No enemy or structure cap holds more than this many at once, so a group
  // entry never brings more.
  static constexpr int MAX_NUMBER = 100;

  int min_number = 1;
  int max_number = 1;
  float spawn_chance = 1.0f;
  std::string MonsterSettingsContent;
  MonsterSettings* UnitData = nullptr;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("Number", &WaveUnitData::Number);
    v.Field("UnitType", &WaveUnitData::UnitType);
    v.Field("min_number", &WaveUnitData::min_number);
    v.Field("max_number", &WaveUnitData::max_number);
    v.Field("spawn_chance", &WaveUnitData::spawn_chance);
    v.Field("MonsterSettingsContent", &WaveUnitData::MonsterSettingsContent);
    v.Field("UnitData", &WaveUnitData::UnitData);
  }

  template <class V>
  static void Limits(V& v) {
    v.AtLeast("min_number", &WaveUnitData::min_number, 0);
    v.AtMost("min_number", &WaveUnitData::min_number, MAX_NUMBER);
    v.AtMost("max_number", &WaveUnitData::max_number, MAX_NUMBER);
    v.NotBelow("max_number", &WaveUnitData::max_number, "min_number", &WaveUnitData::min_number);
  }
};
