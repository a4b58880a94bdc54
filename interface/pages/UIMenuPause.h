#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/stats/UIPlayerAttributes.h"

// The pause page: stops the match and shows the difficulty and the stats
// panel, with buttons to resume, to quit to the menu and to restart the run.
class UIMenuPause : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Content;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::RectTransform> AttributePage;
  engine::Ref<UIPlayerAttributes> m_AttributesPage;

  void Start() override;

  // Scene-bound: the pause button with true, the resume button with false.
  // Does nothing in the shop, after the run has ended or while the rebirth
  // offer waits for its answer (the offer holds the time scale at 0).
  void GamePause(bool pause);
  // Whether the page is up (the match paused under it).
  bool IsOpen() const { return Content && Content->activeInHierarchy(); }
  // Scene-bound: quit to the menu, restart the run. Each leaves once.
  void BackMenu();
  void NewGame();

 private:
  bool m_Leaving = false;
};
