#pragma once

#include <memory>
#include <string>

#include "run_model/cards/CardBase.h"
#include "run_model/weapons/WeaponStats.h"

namespace engine {
class Sprite;
}  // namespace engine

class WeaponCard : public CardBase {
 public:
  ::AttackType AttackType = ::AttackType::SHOOT;
  std::shared_ptr<engine::Sprite> InGameSprite;  // shown on the player; authored as a sprite path
  int BaseWeaponPrice = 0;
  int WeaponLevel = 0;  // tier, 1 to 4
  bool WeaponDefaultLock = false;
  // A MeleeWeaponStats or RangedWeaponStats.
  WeaponStats* Stats = nullptr;
  // The same weapon one tier up, made by combining two copies.
  WeaponCard* HigherLevelCard = nullptr;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    CardBase::Describe(v);
    v.Field("AttackType", &WeaponCard::AttackType);
    v.Field("InGameSprite", &WeaponCard::InGameSprite);
    v.Field("BaseWeaponPrice", &WeaponCard::BaseWeaponPrice);
    v.Field("WeaponLevel", &WeaponCard::WeaponLevel);
    v.Field("WeaponDefaultLock", &WeaponCard::WeaponDefaultLock);
    v.Field("Stats", &WeaponCard::Stats);
    v.Field("HigherLevelCard", &WeaponCard::HigherLevelCard);
  }

  int Level() const override { return WeaponLevel; }
  bool IsLock() const override;
  int CardPrice() const override { return BaseWeaponPrice; }

  bool IsRangedWeapon() const { return AttackType == ::AttackType::SHOOT; }
  // The tooltip of the weapon as it would be with the run's current stats.
  std::string GetWeaponStatsText() const;
};
