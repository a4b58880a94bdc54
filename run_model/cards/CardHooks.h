#pragma once

#include <vector>

class AppearanceData;

// Where a card reaches the run record, which lives above cards/: run/ installs
// `ItemDisplayed` (`RunData::AddItemDisplayed`) when it loads and again at
// every test reset. With none installed an equipped card shows no look.
class CardHooks {
 public:
  static void (*ItemDisplayed)(const std::vector<AppearanceData*>& appearanceDatas);

  static void AddItemDisplayed(const std::vector<AppearanceData*>& appearanceDatas) {
    if (ItemDisplayed != nullptr) ItemDisplayed(appearanceDatas);
  }
};
