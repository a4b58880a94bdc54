// STAND-IN: deleted by the main menu's safe-area work.
#include "interface/seams/FixScreen.h"

#include "engine/core/TestReset.h"

namespace {
// The second static runs its initialiser once, so the clearing callback is registered a single
// time however often the list is asked for.
std::vector<engine::HorizontalLayoutGroup*>& Fitted() {
  static std::vector<engine::HorizontalLayoutGroup*> fitted;
  static const bool registered = (engine::RegisterReset([] { fitted.clear(); }), true);
  (void)registered;
  return fitted;
}
}  // namespace

void FixScreen::FixScreenWithLayoutGroup(engine::HorizontalLayoutGroup* group) {
  // Null is skipped; a group passed twice is listed twice.
  if (group) Fitted().push_back(group);
}

const std::vector<engine::HorizontalLayoutGroup*>& FixScreen::FittedGroups() { return Fitted(); }
