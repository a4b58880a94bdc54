/*
 * Shows the result of a finished run and takes the player on from it. ShowPage reveals the
 * content, places the stats panel at the left, sets the title and starts an ad. The three buttons
 * all pass through LeaveOnce with the same flag, so one press rules out the other two. What the
 * next scene needs travels in GameManager's static fields, written before the load.
 */
#include "interface/pages/UIGameFinish.h"

#include <string>

#include "combat/match/GameLevelScene.h"
#include "combat/match/GameManager.h"
#include "combat/match/UIMatchInfor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "interface/pages/PageLayout.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/run/RunData.h"
#include "run_model/text/GameText.h"

void UIGameFinish::Start() {
  // A page opened before its first frame stays open.
  if (Content && !m_Shown) Content->SetActive(false);
  FindAttributes();
}

// Called by Start and by ShowPage, since the page may open before Start has run. A panel once
// found is kept; a failed search is repeated at the next call.
void UIGameFinish::FindAttributes() {
  if (!m_AttributesPage) m_AttributesPage = pages::FindAttributes(AttributePage, "UIGameFinish");
}

// Difficulty and wave are stored from zero and shown from one: difficulty 0 asks for danger text
// 1, and wave 4 is written as 5. Without a wave clock the progress part stays empty.
std::string UIGameFinish::Title(bool won) {
  const std::string danger = GameText::GetDangerText(GameManager::GameDifficulty + 1);
  if (won) return GameText::SafeFormat("{0} {1}", {GameText::GameWin(), danger}, "the run-won title");
  const std::string wave =
      GameText::SafeFormat(GameText::CurrentWave(), {std::to_string(RunData::GameWave + 1)}, "the wave text");
  UIMatchInfor* clock = UIMatchInfor::Instance();
  const std::string progress = clock ? clock->GetMatchProcess() : std::string();
  return GameText::SafeFormat("{0} {1} - {2} - {3}", {GameText::GameFail(), wave, danger, progress},
                              "the run-lost title");
}

void UIGameFinish::ShowPage() {
  // Start reads this flag: set here first, it keeps a later Start from hiding the page again.
  m_Shown = true;
  if (Content) Content->SetActive(true);
  FindAttributes();
  pages::PlacePanel(AttributePage.get(), {0.0f, 0.5f}, {80.0f, 0.0f});
  if (m_AttributesPage) m_AttributesPage->ShowPage(true);
  GameManager* match = GameManager::Instance();
  // Without a GameManager the run is titled as lost.
  if (TitleText) TitleText->SetText(Title(match && match->GameIsWin()));
  StartCoroutine(Advertisement::PlayAD([] { AdMgrHelper::ShowAD(ClientStaticConfig::Instance.EnableEndGameAD); }));
}

void UIGameFinish::BackMenu() {
  if (!pages::LeaveOnce(m_Leaving, Content.get())) return;
  // Drops the finished run's difficulty; -1 lies below the first index, 0. ReTry leaves the value
  // alone, because it plays the same run again.
  GameManager::GameDifficulty = -1;
  StartCoroutine(
      Advertisement::PlayAD([] { AdMgrHelper::ShowAD(ClientStaticConfig::Instance.EnableBackToGameloginAD); }));
  engine::SceneManager::LoadScene("Menu");
}

void UIGameFinish::NewGame() {
  if (!pages::LeaveOnce(m_Leaving, Content.get())) return;
  GameManager::GameDifficulty = -1;
  engine::SceneManager::LoadScene("Menu");
}

void UIGameFinish::ReTry() {
  if (!pages::LeaveOnce(m_Leaving, Content.get())) return;
  // Static, so it outlives this scene and can be read once the level has loaded again.
  GameManager::GameIsRetry = true;
  engine::SceneManager::LoadScene(GameLevelScene::Name);
}

void RegisterUIGameFinishTypes() {
  ARENA_REGISTER_TYPE(UIGameFinish, ARENA_FIELD(Content), ARENA_FIELD(TitleText), ARENA_FIELD(AttributePage),
                      ARENA_METHOD(ShowPage), ARENA_METHOD(BackMenu), ARENA_METHOD(NewGame), ARENA_METHOD(ReTry));
}
