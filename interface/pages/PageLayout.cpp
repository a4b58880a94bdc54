/*
 * Helpers that the pause and end-of-run pages call to find and place the stats panel, to leave
 * once and to report a quit, plus a test for any page covering the match. They keep no state of
 * their own: the leaving flag belongs to the calling page, and the rest is read from the scene's
 * singletons and the static run data.
 */
#include "interface/pages/PageLayout.h"

#include <string>

#include "combat/match/GameManager.h"
#include "combat/match/UIMatchInfor.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "interface/levelup/UILevelUP.h"
#include "interface/pages/UIGameFinish.h"
#include "interface/pages/UIMenuPause.h"
#include "interface/shop/UIInGameShop.h"
#include "platform/config/Reporter.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/run/RunData.h"
#include "run_model/text/GameText.h"

namespace pages {

UIPlayerAttributes* FindAttributes(const engine::Ref<engine::RectTransform>& panel, const char* page) {
  UIPlayerAttributes* attributes = panel ? panel->gameObject()->GetComponent<UIPlayerAttributes>() : nullptr;
  if (!attributes)
    engine::Log::Warning(std::string(page) + ": AttributePage holds no UIPlayerAttributes; the page shows no stats");
  return attributes;
}

// Equal minimum and maximum anchors pin the panel to one point of its parent instead of stretching
// it. With anchor {0, 0.5} and position {80, 0}, the middle of its left edge sits 80 units right
// of the parent's left edge.
void PlacePanel(engine::RectTransform* panel, engine::Vector2 anchor, engine::Vector2 position) {
  if (!panel) return;
  panel->SetAnchorMin(anchor);
  panel->SetAnchorMax(anchor);
  panel->SetPivot(anchor);
  panel->SetAnchoredPosition(position);
}

bool LeaveOnce(bool& leaving, engine::GameObject* content) {
  if (leaving) return false;
  // Set before the content is looked at, so a page without content still leaves just once.
  leaving = true;
  if (content)
    for (engine::Button* button : content->GetComponentsInChildren<engine::Button>(true))
      button->SetInteractable(false);
  return true;
}

bool PageCoversMatch(const UIMenuPause* pause) {
  if (pause && pause->IsOpen()) return true;
  const UIInGameShop* shop = UIInGameShop::Instance();
  if (shop && shop->IsOpen()) return true;
  const UILevelUP* levelUp = UILevelUP::Instance();
  if (levelUp && levelUp->IsOpen()) return true;
  const UIMatchInfor* clock = UIMatchInfor::Instance();
  // The clock holds its end page as a base type; another kind of page gives null here and counts
  // as not open.
  const auto* end = clock ? dynamic_cast<const UIGameFinish*>(clock->EndPage.get()) : nullptr;
  return end && end->IsOpen();
}

// The difficulty goes in as the zero-based index, without the 1 that the page titles add. With no
// character the name part is empty, as in "MidGameQuit_2_".
void ReportMidGameQuit() {
  const std::string character = RunData::CurrentCharacter ? RunData::CurrentCharacter->ItemName : std::string();
  Reporter::Event(GameText::SafeFormat("MidGameQuit_{0}_{1}", {std::to_string(GameManager::GameDifficulty), character},
                                       "MidGameQuit"));
}

}  // namespace pages
