#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

// STAND-IN for the safe-area fitting of the main menu's work: records the
// layout groups it was asked to fit and moves nothing.
class FixScreen {
 public:
  static void FixScreenWithLayoutGroup(engine::HorizontalLayoutGroup* group);
  // Every group asked for since the last test reset.
  static const std::vector<engine::HorizontalLayoutGroup*>& FittedGroups();
};
