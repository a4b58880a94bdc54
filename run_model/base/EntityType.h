#pragma once

#include <string_view>

#include "run_model/base/EnumNames.h"

// What a thing in the arena is; the wave data names the kind of unit to spawn.
enum class EntityType { PLAYER = 0, ENEMY = 1, NEUTRAL = 2, STRUCTURE = 3, BOSS = 4 };
template <>
struct EnumNames<EntityType> {
  static constexpr std::string_view names[] = {"PLAYER", "ENEMY", "NEUTRAL", "STRUCTURE", "BOSS"};
};
