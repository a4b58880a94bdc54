#pragma once

#include <string_view>

#include "run_model/base/EnumNames.h"

// Which clip set a unit's hit sound comes from; CUSTOM plays the clip given.
enum class UnitHitSoundType { CRIT = 0, HURT = 1, BURN = 2, DODGE = 3, CUSTOM = 4 };
template <>
struct EnumNames<UnitHitSoundType> {
  static constexpr std::string_view names[] = {"CRIT", "HURT", "BURN", "DODGE", "CUSTOM"};
};
