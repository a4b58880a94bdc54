#pragma once

#include "run_model/cards/CardBase.h"

class DifficultyCard : public CardBase {
 public:
  int DifficultyLevel = 0;
  int testNumber = 100;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    CardBase::Describe(v);
    v.Field("DifficultyLevel", &DifficultyCard::DifficultyLevel);
    v.Field("testNumber", &DifficultyCard::testNumber);
  }

  int Level() const override { return DifficultyLevel; }
  // Difficulty 0 is always open; the others until their lock preference is set.
  bool IsLock() const override;
  int CardPrice() const override { return 0; }
};
