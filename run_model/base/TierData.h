/*
 * Numbers the pool kinds and table columns and pairs each value with its name.
 */
#pragma once

#include <string_view>

#include "run_model/base/EnumNames.h"

// Item-pool kinds (the first values) and tier-table columns.
enum class TierData {
  ALL_ITEMS = 0,
  ITEMS = 1,
  WEAPONS = 2,
  CONSUMABLES = 3,
  UPGRADES = 4,
  MIN_WAVE = 5,
  BASE_CHANCE = 6,
  WAVE_BONUS_CHANCE = 7,
  MAX_CHANCE = 8,
};
template <>
struct EnumNames<TierData> {
  // Names are looked up by position, so their order must follow the enumeration: MIN_WAVE is 5 and
  // stands sixth. A new value needs its name at the same place.
  static constexpr std::string_view names[] = {"ALL_ITEMS", "ITEMS",    "WEAPONS",     "CONSUMABLES",
                                               "UPGRADES",  "MIN_WAVE", "BASE_CHANCE", "WAVE_BONUS_CHANCE",
                                               "MAX_CHANCE"};
};
