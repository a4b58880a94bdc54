#pragma once

// Item tiers; only the first values name pools. Values are fixed: authored
// data stores them as integers.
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
