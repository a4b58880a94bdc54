#pragma once

#include <string>

#include "combat/match/EndOfRunPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/stats/UIPlayerAttributes.h"

// The end-of-run page: won or lost (with the wave reached, the difficulty and
// the progress), the stats panel, and buttons back to the menu, to a new run
// or to retry the same run. Plays a forced ad when it opens and another on
// the way back to the menu.
class UIGameFinish : public EndOfRunPage {
 public:
  engine::Ref<engine::GameObject> Content;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::RectTransform> AttributePage;
  engine::Ref<UIPlayerAttributes> m_AttributesPage;

  void Start() override;

  // Opened by the wave clock when the run ends.
  void ShowPage() override;
  bool IsOpen() const { return Content && Content->activeInHierarchy(); }
  // Scene-bound: the page's three buttons. The first press wins.
  void BackMenu();
  void NewGame();
  void ReTry();

  // The title of the run just ended.
  static std::string Title(bool won);

 private:
  void FindAttributes();
  bool m_Shown = false;
  bool m_Leaving = false;
};
