// STAND-IN: deleted by the level-up page's own work.
#include "combat/seams/UILevelUP.h"

#include "engine/core/TestReset.h"

namespace {
std::vector<UILevelUP::BoxTip> boxTips;
std::vector<int> levelUpTips;
int pageOpenings = 0;
}  // namespace

std::function<void()> UILevelUP::PageHandler;
std::function<void()> UILevelUP::NoPage;

void UILevelUP::UpdateGetBoxTip(int count, bool is_legendary) {
  // Bounded: a long run collects many boxes.
  if (boxTips.size() < 4096) boxTips.push_back({count, is_legendary});
}

const std::vector<UILevelUP::BoxTip>& UILevelUP::BoxTips() { return boxTips; }

void UILevelUP::UpdateLevelUpTip(int count) {
  // The first 4096 counts are kept and later ones dropped, as for the box tips.
  if (levelUpTips.size() < 4096) levelUpTips.push_back(count);
}

const std::vector<int>& UILevelUP::LevelUpTips() { return levelUpTips; }

// Closing does nothing. An opening is counted before the hand-over, so a handler that reads
// PageOpenings finds its own opening included. PageHandler wins over NoPage: the two never both
// run.
void UILevelUP::SetPageActive(bool active) {
  if (!active) return;
  ++pageOpenings;
  if (PageHandler) {
    PageHandler();
    return;
  }
  if (NoPage) NoPage();
}

int UILevelUP::PageOpenings() { return pageOpenings; }

void RegisterUILevelUPTypes() {
  engine::RegisterReset([] {
    boxTips.clear();
    levelUpTips.clear();
    pageOpenings = 0;
    // The handlers are cleared with the records, or a function installed by one test would run in
    // the next.
    UILevelUP::PageHandler = nullptr;
    UILevelUP::NoPage = nullptr;
  });
}
