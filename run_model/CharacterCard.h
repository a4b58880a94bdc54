#pragma once

#include <string>
#include <vector>

#include "run_model/AppearanceData.h"
#include "run_model/CardBase.h"
#include "run_model/WeaponCard.h"

class CharacterCard : public CardBase {
 public:
  bool DefaultLockState = false;
  std::string FirstWeaponContent;  // authoring information
  std::vector<WeaponCard*> FirstWeapons;  // starting weapons offered with this character
  std::string AppearanceContent;  // authoring information
  std::vector<AppearanceData*> AppearanceDatas;
  std::vector<std::string> WantedTags;
};
