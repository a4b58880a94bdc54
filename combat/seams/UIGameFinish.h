#pragma once

#include "engine/core/Component.h"

// STAND-IN for the end-of-run page: counts its openings.
class UIGameFinish : public engine::Component {
 public:
  void ShowPage();
  int showPageCalls = 0;
};
