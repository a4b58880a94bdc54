/*
 * Puts the pause page and the end page over a match made of sleeping objects and works them with
 * simulated touches. A press runs the page's method, which changes the match state, time scale,
 * difficulty or retry flag, and a scene load follows in a later frame. Scene loads, analytics
 * events and ad requests are recorded instead of carried out, and the tests compare those records.
 * Much of the state is static, so SetUp sets it and TearDown clears the pointers into the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/base/CurrentMatchState.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "combat/match/UIMatchInfor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "interface/pages/PageLayout.h"
#include "interface/pages/UIGameFinish.h"
#include "interface/pages/UIMenuPause.h"
#include "platform/ads/dialog/ADBuyUI.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"
#include "support/RecordedAnalytics.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Screen points of the page's buttons (1136 x 640, centre (568, 320)).
constexpr Vector2 kPauseButton{568 + 500, 320 + 280};
// Shared by Build, which places the buttons, and by the taps, so the two cannot drift apart.
constexpr Vector2 kFirst{568 - 300, 320 - 250};
constexpr Vector2 kSecond{568, 320 - 250};
constexpr Vector2 kThird{568 + 300, 320 - 250};

// A match controller, wave clock and services as the game scene has them
// (their objects asleep), a menu and a game scene to load, and a page with
// its content, title, stats panel and three buttons under the content.
class Pages : public ::testing::Test {
 protected:
  void SetUp() override {
    analytics = StartRecordedAnalytics();
    ASSERT_TRUE(engine::Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv"));
    // Loading a scene only notes its name, so loads gives both which scenes were loaded and how
    // often.
    engine::SceneManager::SetBuildList(
        {{"Menu", [this] { loads.push_back("Menu"); }}, {"GameLevel", [this] { loads.push_back("GameLevel"); }}});
    GameObject* asleep = GameObject::Create("Match");
    // An inactive object keeps these components from starting a real match. They therefore do not
    // register themselves, and the singletons are set by hand.
    asleep->SetActive(false);
    match = asleep->AddComponent<GameManager>();
    SceneSingleton<GameManager>::Set(match);
    clock = asleep->AddComponent<UIMatchInfor>();
    SceneSingleton<UIMatchInfor>::Set(clock);
    services = asleep->AddComponent<MainService>();
    SceneSingleton<MainService>::Set(services);
    GameObject* dialog = GameObject::Create("RebirthDialog");
    services->ADBuyUI = dialog->AddComponent<ADBuyUI>();
    // Its active flag is what tells the pages that the rebirth offer is waiting; a test switches
    // it on for that.
    dialog->SetActive(false);
    character.ItemName = "Txt_Character_Tester";
    // Points into this fixture, which is why TearDown sets it back to null before the card is
    // destroyed.
    RunData::CurrentCharacter = &character;
    // Counted from 0: the titles show 2 as "Danger 3", while the analytics event carries the plain
    // 2.
    GameManager::GameDifficulty = 2;
    CurrentMatchState::Set(MatchState::Playing);
    engine::Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    RunData::CurrentCharacter = nullptr;
    SceneSingleton<GameManager>::Clear();
    SceneSingleton<UIMatchInfor>::Clear();
    SceneSingleton<MainService>::Clear();
  }

  // The page's parts; `T` is the page, `bind` ties the buttons to it.
  template <class T>
  T* Build(const char* name) {
    GameObject* root = ui.Box(name, nullptr, {}, {1136, 640});
    // Asleep while it is wired up, so the page starts with its content, title and stats panel set.
    root->SetActive(false);
    // The page itself lets touches through; only its content and buttons stop them.
    root->GetComponent<engine::Image>()->SetRaycastTarget(false);
    T* page = root->template AddComponent<T>();
    GameObject* content = ui.Box("Content", root->transform(), {}, {1136, 640});
    page->Content = content;
    page->TitleText = ui.Box("Title", content->transform(), {0, 250}, {800, 60})->AddComponent<engine::Text>();
    // Placed beside the content, not under it, so hiding the content does not hide the panel. The
    // tests follow its visibility by the group's alpha instead.
    GameObject* stats = ui.Box("Stats", root->transform(), {0, 0}, {260, 380});
    stats->AddComponent<engine::CanvasGroup>();
    stats->AddComponent<UIPlayerAttributes>();
    page->AttributePage = stats->GetComponent<engine::RectTransform>();
    panel = stats->GetComponent<engine::CanvasGroup>();
    // Boxes are placed from the centre, so the screen point (268, 70) becomes the offset (-300,
    // -250).
    for (Vector2 at : {kFirst, kSecond, kThird})
      buttons.push_back(
          ui.Box("Button", content->transform(), at - Vector2{568, 320}, {200, 50})->AddComponent<engine::Button>());
    root->SetActive(true);
    ui.Frame();
    return page;
  }
  UIMenuPause* PausePage() {
    UIMenuPause* page = Build<UIMenuPause>("Pause");
    // Sits under the page's root because the content is hidden while the match runs, and a button
    // inside it could not be tapped.
    auto* pause = ui.Box("PauseButton", page->transform(), kPauseButton - Vector2{568, 320}, {56, 56})
                      ->AddComponent<engine::Button>();
    pause->onClick().AddListener([page] { page->GamePause(true); });
    buttons[0]->onClick().AddListener([page] { page->GamePause(false); });
    buttons[1]->onClick().AddListener([page] { page->BackMenu(); });
    buttons[2]->onClick().AddListener([page] { page->NewGame(); });
    ui.Frame();  // the page settles before the first tap
    return page;
  }
  // The order differs from the pause page: here the first button goes to the menu, the second
  // starts a new run and the third retries.
  UIGameFinish* EndPage() {
    UIGameFinish* page = Build<UIGameFinish>("End");
    buttons[0]->onClick().AddListener([page] { page->BackMenu(); });
    buttons[1]->onClick().AddListener([page] { page->NewGame(); });
    buttons[2]->onClick().AddListener([page] { page->ReTry(); });
    return page;
  }
  void Tap(Vector2 at) { ui.Tap(1, at); }
  int Count(const std::string& event) const {
    int n = 0;
    // Whole names are compared, so an event with another difficulty or character is not counted.
    for (const std::string& e : analytics->events()) n += e == event;
    return n;
  }
  engine::RectTransform* rect() const { return panel->gameObject()->GetComponent<engine::RectTransform>(); }

  uitest::Page ui;
  RecordingAnalytics* analytics = nullptr;
  std::vector<std::string> loads;
  GameManager* match = nullptr;
  UIMatchInfor* clock = nullptr;
  MainService* services = nullptr;
  CharacterCard character;
  engine::CanvasGroup* panel = nullptr;
  std::vector<engine::Button*> buttons;
};

TEST_F(Pages, PausingStopsTheMatchShowsTheDifficultyAndResumingGoesOn) {
  UIMenuPause* page = PausePage();
  EXPECT_FALSE(page->Content->activeSelf());
  Tap(kPauseButton);
  EXPECT_EQ(GameManager::matchState(), MatchState::Pause);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(page->Content->activeSelf());
  EXPECT_EQ(page->TitleText->text(), "Danger 3");
  EXPECT_EQ(panel->alpha(), 1.0f);
  // Anchor and pivot both sit at the middle of the right edge, so an x of -100 leaves the panel
  // 100 inside that edge.
  EXPECT_EQ(rect()->anchorMin(), (Vector2{1.0f, 0.5f}));
  EXPECT_EQ(rect()->pivot(), (Vector2{1.0f, 0.5f}));
  EXPECT_EQ(rect()->anchoredPosition(), (Vector2{-100.0f, 0.0f}));

  Tap(kFirst);
  EXPECT_EQ(GameManager::matchState(), MatchState::Playing);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(page->Content->activeSelf());
  // The panel is hidden by its alpha; its object is not under the content that was switched off.
  EXPECT_EQ(panel->alpha(), 0.0f);
  EXPECT_TRUE(loads.empty());
}

// The window's countdown keeps off an open pause page and an open end page.
TEST_F(Pages, AnOpenPauseOrEndPageCoversTheMatch) {
  UIMenuPause* pause = PausePage();
  EXPECT_FALSE(pages::PageCoversMatch(pause));
  Tap(kPauseButton);
  EXPECT_TRUE(pages::PageCoversMatch(pause));
  Tap(kFirst);
  EXPECT_FALSE(pages::PageCoversMatch(pause));
  pause->gameObject()->SetActive(false);

  UIGameFinish* end = EndPage();
  // The end page is found through the clock and needs no argument, so the checks below can pass
  // null for the pause page.
  clock->EndPage = end;
  EXPECT_FALSE(pages::PageCoversMatch(nullptr));
  end->ShowPage();
  EXPECT_TRUE(pages::PageCoversMatch(nullptr));
}

// In the shop, after the run and while the rebirth offer waits, the pause
// button changes nothing: the state, the time scale and the page stay.
TEST_F(Pages, PausingInTheShopAfterTheRunOrDuringTheRebirthOfferDoesNothing) {
  struct Case {
    MatchState state;
    bool offerShown;
    float timeScale;
  };
  const std::vector<Case> cases = {
      {MatchState::Shoping, false, 1.0f},
      {MatchState::Finish, false, 1.0f},
      {MatchState::Playing, true, 0.0f},
  };
  UIMenuPause* page = PausePage();
  for (const Case& c : cases) {
    CurrentMatchState::Set(c.state);
    engine::Time::SetTimeScale(c.timeScale);
    // With the offer shown the time scale is already 0. The tap must leave that 0 alone as well as
    // the Playing state.
    services->ADBuyUI->gameObject()->SetActive(c.offerShown);
    Tap(kPauseButton);
    EXPECT_EQ(GameManager::matchState(), c.state);
    EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
    EXPECT_FALSE(page->Content->activeSelf());
    // The title is still empty because none of the taps got as far as filling it in.
    EXPECT_EQ(page->TitleText->text(), "");
  }
}

TEST_F(Pages, QuittingFromThePauseRestoresTheTimeLoadsTheMenuAndReportsOnce) {
  PausePage();
  Tap(kPauseButton);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  // Press and release are spelled out so the test can look between the click and the load: time
  // already runs again and the quit is reported, but the scene has not been loaded.
  ui.script->PointerDown(1, kSecond);
  ui.Frame();
  ui.script->PointerUp(1);
  ui.Frame();  // the press lands, and the load waits for the next frame
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Built from the zero-based difficulty and the card's ItemName key, not its translated name.
  EXPECT_EQ(Count("MidGameQuit_2_Txt_Character_Tester"), 1);
  ui.Frame();
  EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));
}

TEST_F(Pages, RestartingFromThePauseRetriesTheRunOnceEvenWhenPressedTwice) {
  UIMenuPause* page = PausePage();
  Tap(kPauseButton);
  GameManager::GameIsRetry = false;
  // Called directly, so all three calls fall within one frame before any load. The first one
  // decides: the second adds no event and BackMenu cannot turn the load into "Menu".
  page->NewGame();
  page->NewGame();
  page->BackMenu();
  EXPECT_TRUE(GameManager::GameIsRetry);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Count("MidGameQuit_2_Txt_Character_Tester"), 1);
  EXPECT_FALSE(buttons[2]->interactable());
  ui.Frame();
  EXPECT_EQ(loads, (std::vector<std::string>{"GameLevel"}));
}

TEST_F(Pages, TheEndPageTitlesAWonAndALostRun) {
  UIGameFinish* page = EndPage();
  EXPECT_FALSE(page->Content->activeSelf());
  // Waves count from 0, so 7 is shown as "Wave 8".
  RunData::GameWave = 7;
  EXPECT_EQ(UIGameFinish::Title(true), "Run won Danger 3");
  EXPECT_EQ(UIGameFinish::Title(false), "Run lost Wave 8 - Danger 3 - " + clock->GetMatchProcess());
  EXPECT_EQ(clock->GetMatchProcess(), "37 %");

  page->ShowPage();
  EXPECT_TRUE(page->Content->activeSelf());
  // The match state is still Playing from SetUp, and the page titles that as a lost run.
  EXPECT_EQ(page->TitleText->text(), "Run lost Wave 8 - Danger 3 - 37 %");
  EXPECT_EQ(panel->alpha(), 1.0f);
  // The mirror of the pause page: middle of the left edge, 80 inside it.
  EXPECT_EQ(rect()->anchorMin(), (Vector2{0.0f, 0.5f}));
  EXPECT_EQ(rect()->pivot(), (Vector2{0.0f, 0.5f}));
  EXPECT_EQ(rect()->anchoredPosition(), (Vector2{80.0f, 0.0f}));
}

// A translation that is no well-formed format shows as written, logged.
TEST_F(Pages, AMalformedWaveTextStillGivesATitle) {
  // The placeholder opens with a brace that never closes. Building the title has to survive that
  // and keep the raw text.
  ASSERT_TRUE(engine::Localization::LoadText("Key\ten\tzh-CN\nTxt_GameUI_Wave\tWave {1\t{1\n", "malformed"));
  RunData::GameWave = 0;
  const std::string title = UIGameFinish::Title(false);
  EXPECT_NE(title.find("Wave {1"), std::string::npos);
}

TEST_F(Pages, TheEndPageAsksForItsAdOneFrameAfterOpeningUnlessAdsAreOff) {
  ClientStaticConfig::Instance.EnableEndGameAD = 4;
  UIGameFinish* page = EndPage();
  page->ShowPage();
  // Nothing is asked for in the opening call itself; the request comes with the next frame and
  // carries the configured kind, 4.
  EXPECT_TRUE(AdMgrHelper::RequestedKinds().empty());
  ui.Frame();
  EXPECT_EQ(AdMgrHelper::RequestedKinds(), (std::vector<int>{4}));

  Advertisement::NOAD = true;
  page->ShowPage();
  ui.Frame();
  // Still the single request from the first opening: the second one added nothing.
  EXPECT_EQ(AdMgrHelper::RequestedKinds(), (std::vector<int>{4}));
}

TEST_F(Pages, BackToTheMenuClearsTheDifficultyPlaysItsAdAndActsOnce) {
  ClientStaticConfig::Instance.EnableBackToGameloginAD = 2;
  UIGameFinish* page = EndPage();
  page->ShowPage();
  ui.Frame();
  // Opening the page may have asked for an ad of its own, so the check below counts from here.
  const std::size_t asked = AdMgrHelper::RequestedKinds().size();
  ui.script->PointerDown(1, kFirst);
  ui.Frame();
  ui.script->PointerUp(1);
  ui.Frame();
  // -1 stands for no difficulty chosen.
  EXPECT_EQ(GameManager::GameDifficulty, -1);
  // This button would retry and load "GameLevel", so a single "Menu" in loads proves that it was
  // ignored.
  Tap(kThird);  // refused: the page already leaves
  ui.Frame();
  EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));
  ASSERT_EQ(AdMgrHelper::RequestedKinds().size(), asked + 1);
  // The kind configured for going back to the menu, as the last request in the list.
  EXPECT_EQ(AdMgrHelper::RequestedKinds().back(), 2);
  EXPECT_FALSE(GameManager::GameIsRetry);
}

// The second and third buttons: a new run from the menu without a
// difficulty, or a retry of the game with the same one; the other button,
// pressed after, is refused.
struct Leaving {
  const char* name;
  Vector2 button;
  // The method of the other button, called directly after the tap and before the frame that loads.
  void (UIGameFinish::*refused)();
  const char* scene;
  int difficulty;
  bool retry;
};

// GoogleTest finds this by its name and prints the case name in failures instead of the raw bytes
// of the struct.
void PrintTo(const Leaving& c, std::ostream* os) { *os << c.name; }

class EndPageLeaving : public Pages, public ::testing::WithParamInterface<Leaving> {};

TEST_P(EndPageLeaving, ItLoadsItsSceneOnce) {
  const Leaving& c = GetParam();
  // Set before the tap, so a true flag can only come from the retry.
  GameManager::GameIsRetry = false;
  UIGameFinish* page = EndPage();
  page->ShowPage();
  ui.Frame();
  Tap(c.button);
  (page->*c.refused)();  // refused: the page already leaves
  ui.Frame();
  EXPECT_EQ(loads, (std::vector<std::string>{c.scene}));
  // The new run clears the difficulty to -1, while the retry keeps the 2 from SetUp.
  EXPECT_EQ(GameManager::GameDifficulty, c.difficulty);
  EXPECT_EQ(GameManager::GameIsRetry, c.retry);
}

// The last argument names each test after its case. GoogleTest accepts only unique names of
// letters, digits and underscores, so name must hold no spaces.
INSTANTIATE_TEST_SUITE_P(Pages, EndPageLeaving,
                         ::testing::Values(Leaving{"ANewRunGoesToTheMenuWithoutADifficulty", kSecond,
                                                   &UIGameFinish::ReTry, "Menu", -1, false},
                                           Leaving{"ARetryReloadsTheGameWithTheSameDifficulty", kThird,
                                                   &UIGameFinish::NewGame, "GameLevel", 2, true}),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

}  // namespace
