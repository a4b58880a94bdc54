#pragma once

#include "run_model/CardBase.h"

// A level-up upgrade card.
class LevelUpCard : public CardBase {
 public:
  int LevelUpCardLevel = 0;  // tier, 1 to 4
};
