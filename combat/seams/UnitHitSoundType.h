#pragma once

#include <string_view>

#include "run_model/base/EnumNames.h"

// STAND-IN: the sound mixer's hit-sound kinds, here until the mixer lands.
enum class UnitHitSoundType { CRIT = 0, HURT = 1, BURN = 2, DODGE = 3, CUSTOM = 4 };
template <>
struct EnumNames<UnitHitSoundType> {
  static constexpr std::string_view names[] = {"CRIT", "HURT", "BURN", "DODGE", "CUSTOM"};
};
