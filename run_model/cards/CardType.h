#pragma once

// The kind of a card, and the weapon or item classes. Values are fixed:
// authored data stores them as integers.
enum class CardType {
  Character = 0,
  Difficulty = 1,
  LevelUp = 2,
  Prop = 3,
  Unique = 4,
  Astrict = 5,
  Primitive = 6,
  Precise = 7,
  Heavy = 8,
  Ethereal = 9,
  Gun = 10,
  Support = 11,
  Unarmed = 12,
  Blunt = 13,
  Elemental = 14,
  Tool = 15,
  Blade = 16,
  Explosive = 17,
  Medical = 18,
  Medieval = 19,
};
