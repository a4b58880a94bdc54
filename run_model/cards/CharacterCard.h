#pragma once

#include <string>
#include <vector>

#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/CardBase.h"
#include "run_model/cards/WeaponCard.h"

class CharacterCard : public CardBase {
 public:
  bool DefaultLockState = false;
  std::string FirstWeaponContent;         // authoring information
  std::vector<WeaponCard*> FirstWeapons;  // starting weapons offered with this character
  std::string AppearanceContent;          // authoring information
  std::vector<AppearanceData*> AppearanceDatas;
  std::vector<std::string> WantedTags;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    CardBase::Describe(v);
    v.Field("DefaultLockState", &CharacterCard::DefaultLockState);
    v.Field("FirstWeaponContent", &CharacterCard::FirstWeaponContent);
    v.Field("FirstWeapons", &CharacterCard::FirstWeapons);
    v.Field("AppearanceContent", &CharacterCard::AppearanceContent);
    v.Field("AppearanceDatas", &CharacterCard::AppearanceDatas);
    v.Field("WantedTags", &CharacterCard::WantedTags);
  }

  // The best difficulty won with the character; -1 when never won.
  int Level() const override;
  bool IsLock() const override;
  int CardPrice() const override { return 0; }
  // The effects, then the character's look.
  void EquipThis() override;

  // Rewarded ads watched toward unlocking the character.
  int GetADPro() const;
  void SetADPro(int value);
};
