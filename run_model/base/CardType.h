#pragma once

#include <cstddef>
#include <string_view>

#include "run_model/base/EnumNames.h"

// Kind of a card, and the weapon and item classes (Primitive to Medical).
// Unique marks an item held at most once, Astrict an item with a holding limit.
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
template <>
struct EnumNames<CardType> {
  static constexpr std::string_view names[] = {"Character", "Difficulty", "LevelUp",   "Prop",    "Unique",
                                               "Astrict",   "Primitive",  "Precise",   "Heavy",   "Ethereal",
                                               "Gun",       "Support",    "Unarmed",   "Blunt",   "Elemental",
                                               "Tool",      "Blade",      "Explosive", "Medical", "Medieval"};
};

// The last thing done to a card.
enum class CartState { Show = 0, Equip = 1, Discard = 2 };
template <>
struct EnumNames<CartState> {
  static constexpr std::string_view names[] = {"Show", "Equip", "Discard"};
};

// SHOOT is a ranged weapon; THRUST and SWEEP are melee.
enum class AttackType { SHOOT = 0, THRUST = 1, SWEEP = 2 };
template <>
struct EnumNames<AttackType> {
  static constexpr std::string_view names[] = {"SHOOT", "THRUST", "SWEEP"};
};

// Equality and hash of card types used as dictionary keys: by their integers.
struct CardTypeComparer {
  bool operator()(CardType x, CardType y) const { return static_cast<int>(x) == static_cast<int>(y); }
  std::size_t operator()(CardType x) const { return static_cast<std::size_t>(static_cast<int>(x)); }
};
