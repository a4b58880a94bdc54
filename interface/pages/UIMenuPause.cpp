/*
 * Opens and closes the pause page and leaves a running match. GamePause serves both directions and
 * moves the content, the stats panel and the match together, so they stay in step. BackMenu and
 * NewGame share one leaving flag, restore the time scale, load a scene and report the run as quit.
 */
#include "interface/pages/UIMenuPause.h"

#include "combat/base/CurrentMatchState.h"
#include "combat/match/GameLevelScene.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "interface/pages/PageLayout.h"
#include "platform/ads/dialog/ADBuyUI.h"
#include "run_model/text/GameText.h"

namespace {
// With no MainService or no dialog, no offer is counted as open and pausing stays possible.
bool RebirthOfferShown() {
  MainService* services = MainService::Instance();
  ADBuyUI* dialog = services ? services->ADBuyUI.get() : nullptr;
  return dialog && dialog->IsShow();
}
}  // namespace

void UIMenuPause::Start() {
  if (Content) Content->SetActive(false);
  m_AttributesPage = pages::FindAttributes(AttributePage, "UIMenuPause");
}

void UIMenuPause::GamePause(bool pause) {
  const MatchState state = GameManager::matchState();
  // These checks come before any change, so a refused call leaves the page and the match as they
  // were.
  if (state == MatchState::Shoping || state == MatchState::Finish) return;
  if (RebirthOfferShown()) return;
  if (TitleText) TitleText->SetText(GameText::GetDangerText(GameManager::GameDifficulty + 1));
  if (m_AttributesPage) m_AttributesPage->ShowPage(pause);
  if (Content) Content->SetActive(pause);
  if (GameManager* match = GameManager::Instance()) match->GamePause(pause);
  // Pinned to the right: the panel's right edge sits 100 units inside the parent's, while the
  // end-of-run page puts it at the left.
  pages::PlacePanel(AttributePage.get(), {1.0f, 0.5f}, {-100.0f, 0.0f});
}

void UIMenuPause::BackMenu() {
  if (!pages::LeaveOnce(m_Leaving, Content.get())) return;
  // The time scale is global and does not belong to the scene; without this, a scale lowered for
  // the pause would carry over into the next one.
  engine::Time::SetTimeScale(1.0f);
  engine::SceneManager::LoadScene("Menu");
  pages::ReportMidGameQuit();
}

void UIMenuPause::NewGame() {
  if (!pages::LeaveOnce(m_Leaving, Content.get())) return;
  engine::Time::SetTimeScale(1.0f);
  GameManager::GameIsRetry = true;
  engine::SceneManager::LoadScene(GameLevelScene::Name);
  pages::ReportMidGameQuit();
}

void RegisterUIMenuPauseTypes() {
  ARENA_REGISTER_TYPE(UIMenuPause, ARENA_FIELD(Content), ARENA_FIELD(TitleText), ARENA_FIELD(AttributePage),
                      ARENA_METHOD(GamePause), ARENA_METHOD(BackMenu), ARENA_METHOD(NewGame));
}
