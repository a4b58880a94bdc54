/*
 * Extends the common card fields with a difficulty level.
 */
#pragma once

#include "run_model/CardBase.h"

class DifficultyCard : public CardBase {
 public:
  int DifficultyLevel = 0;
  int testNumber = 100;
};
