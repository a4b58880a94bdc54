#pragma once

#include <string>
#include <vector>

#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/CardBase.h"

// An item card.
class PropCard : public CardBase {
 public:
  int PropLevel = 0;  // tier, 1 to 4
  int BasePropPrice = 0;
  bool PropDefaultLock = false;
  std::string AppearanceContent;  // authoring information
  std::vector<AppearanceData*> AppearanceDatas;
  int NumberLimit = 0;            // copies that may be held, for Astrict items
  std::vector<std::string> Tags;  // matched against a character's wanted tags

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    CardBase::Describe(v);
    v.Field("PropLevel", &PropCard::PropLevel);
    v.Field("BasePropPrice", &PropCard::BasePropPrice);
    v.Field("PropDefaultLock", &PropCard::PropDefaultLock);
    v.Field("AppearanceContent", &PropCard::AppearanceContent);
    v.Field("AppearanceDatas", &PropCard::AppearanceDatas);
    v.Field("NumberLimit", &PropCard::NumberLimit);
    v.Field("Tags", &PropCard::Tags);
  }

  int Level() const override { return PropLevel; }
  bool IsLock() const override;
  int CardPrice() const override { return BasePropPrice; }
  // The effects, then the authored callbacks, then the item's look.
  void EquipThis() override;
};
