#pragma once

// STAND-IN: the card, tier and sign enumerations until the run record's
// declarations land; deleted then.
enum class Sign { POSITIVE = 0, NEGATIVE = 1, NEUTRAL = 2, FROM_VALUE = 3 };
enum class CardType {
  Character = 0, Difficulty = 1, LevelUp = 2, Prop = 3, Unique = 4, Astrict = 5, Primitive = 6,
  Precise = 7, Heavy = 8, Ethereal = 9, Gun = 10, Support = 11, Unarmed = 12, Blunt = 13,
  Elemental = 14, Tool = 15, Blade = 16, Explosive = 17, Medical = 18, Medieval = 19,
};
enum class TierData {
  ALL_ITEMS = 0, ITEMS = 1, WEAPONS = 2, CONSUMABLES = 3, UPGRADES = 4, MIN_WAVE = 5,
  BASE_CHANCE = 6, WAVE_BONUS_CHANCE = 7, MAX_CHANCE = 8,
};
