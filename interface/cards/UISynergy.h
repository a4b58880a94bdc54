#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "run_model/base/CardType.h"

// One set line of the detail card: the class's name and its bonus levels,
// the level that applies in full and the others greyed.
class UISynergy : public engine::Component {
 public:
  engine::Ref<engine::Text> SynergyName;
  engine::Ref<engine::Text> SynergyDescription;

  // Shows the line for `count` held weapons of class `type`. A class without
  // a set hides the line and answers false (logged once per class), so the
  // caller gives the line to the next class.
  bool InitSynergy(CardType type, int count);

 private:
  std::string builder;
};
