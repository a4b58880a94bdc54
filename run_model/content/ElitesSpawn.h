#pragma once

#include <string_view>

#include "run_model/base/EnumNames.h"

class UnitStats;

enum class EliteType { NONE = 0, ELITE = 1, HORDE = 2 };
template <>
struct EnumNames<EliteType> {
  static constexpr std::string_view names[] = {"NONE", "ELITE", "HORDE"};
};

// One entry of the run's elite schedule.
struct ElitesSpawn {
  ElitesSpawn(int wave, EliteType type, ::UnitStats* unitStats) : Wave(wave), Type(type), UnitStats(unitStats) {}

  int Wave = 0;  // a wave index
  EliteType Type = EliteType::NONE;
  ::UnitStats* UnitStats = nullptr;  // the elite monster's stats; none for a horde
};
