#pragma once

#include "run_model/cards/CardBase.h"

// A level-up upgrade card.
class LevelUpCard : public CardBase {
 public:
  int LevelUpCardLevel = 0;  // tier, 1 to 4

  int Level() const override { return LevelUpCardLevel; }
  bool IsLock() const override { return false; }
  int CardPrice() const override { return 0; }
};
