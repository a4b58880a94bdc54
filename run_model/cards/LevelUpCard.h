#pragma once

#include "run_model/cards/CardBase.h"

// A level-up upgrade card.
class LevelUpCard : public CardBase {
 public:
  int LevelUpCardLevel = 0;  // tier, 1 to 4

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    CardBase::Describe(v);
    v.Field("LevelUpCardLevel", &LevelUpCard::LevelUpCardLevel);
  }

  int Level() const override { return LevelUpCardLevel; }
  bool IsLock() const override { return false; }
  int CardPrice() const override { return 0; }
};
