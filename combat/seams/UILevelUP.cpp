// STAND-IN: deleted by the level-up page's own work.
#include "combat/seams/UILevelUP.h"

#include "engine/core/TestReset.h"

namespace {
std::vector<UILevelUP::BoxTip> boxTips;
}

void UILevelUP::UpdateGetBoxTip(int count, bool is_legendary) {
  // Bounded: a long run collects many boxes.
  if (boxTips.size() < 4096) boxTips.push_back({count, is_legendary});
}

const std::vector<UILevelUP::BoxTip>& UILevelUP::BoxTips() { return boxTips; }

void RegisterUILevelUPTypes() {
  engine::RegisterReset([] { boxTips.clear(); });
}
