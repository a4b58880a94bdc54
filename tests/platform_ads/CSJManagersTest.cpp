#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "platform/ads/network/StandInBridges.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/ManagerTable.h"

using adstest::Bridged;
using adstest::CallbackCase;
using adstest::kFrame;
using android::Result;

namespace {

// The five managers share this one Java class, so an answer or failure scripted for a method meets
// whichever manager calls that method. The full-screen and new interstitial managers even use the
// same methods.
constexpr const char* kCSJ = "com.vemb.csjsdk.CSJAdBridge";

class CSJ : public Bridged {};

}  // namespace

TEST_F(CSJ, TheRewardedVideoBindsLoadsShowsAndAsksItsBridge) {
  // Only a development build sends enableDebug, and it goes out ahead of bind.
  for (bool development : {false, true}) {
    SCOPED_TRACE(development);
    engine::Application::SetDevelopmentBuild(development);
    fake->ClearCalls();
    auto* m = engine::GameObject::Create("CSJRewardADMgr")->AddComponent<CSJRewardADMgr>();
    m->SetAPPKEY("5001");
    m->SetPOSID("945");
    m->InitSDK();
    EXPECT_EQ(m->m_IsDebug, development);
    std::vector<std::string> bound;
    if (development) bound.push_back(std::string(kCSJ) + ".enableDebug(true, true)");
    bound.push_back(std::string(kCSJ) + ".bind(<activity>, \"5001\", \"Moskarin\")");
    EXPECT_EQ(fake->CallTexts(), bound);
    // The class handle is kept, the activity's is gone.
    EXPECT_EQ(fake->liveHandles(), 1);

    fake->ClearCalls();
    fake->AnswerOnce(kCSJ, "showAd", Result::Ok(true));
    // One true is queued for two questions: the first HasCached takes it, the second finds no
    // answer left, which isn't a bool and so reads as false.
    fake->AnswerOnce(kCSJ, "hasCachedFinished", Result::Ok(true));
    m->ADLoad("UUID", false);
    EXPECT_TRUE(m->ADShow());
    EXPECT_TRUE(m->HasCached());
    EXPECT_FALSE(m->HasCached());  // the bridge's answer, not a remembered one
    EXPECT_EQ(fake->CallTexts(), (std::vector<std::string>{
                                     std::string(kCSJ) + ".loadAd(\"945\", 2, \"UUID\")",
                                     std::string(kCSJ) + ".showAd()",
                                     std::string(kCSJ) + ".hasCachedFinished()",
                                     std::string(kCSJ) + ".hasCachedFinished()",
                                 }));
    // The frame lets the destruction take effect before the next pass makes another object of the
    // same name.
    engine::Destroy(m->gameObject());
    Step(kFrame);
  }
}

// The flag of ADLoad marks a retry. One normal load and four retries make the five calls allowed,
// the next retry is dropped without reaching the bridge, and a normal load gets through again as
// the sixth call.
TEST_F(CSJ, FiveLoadsAtMostBetweenTwoNormalLoads) {
  auto& m = Made<CSJRewardADMgr>();
  engine::LogCapture log;
  m.ADLoad("UUID", false);
  for (int i = 0; i < 4; ++i) m.ADLoad("UUID", true);
  EXPECT_EQ(fake->CallsOf("loadAd").size(), 5u);
  m.ADLoad("UUID", true);
  EXPECT_EQ(fake->CallsOf("loadAd").size(), 5u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ADLoad Times:1 Name:CSJRewardADMgr"));
  m.ADLoad("2", false);
  ASSERT_EQ(fake->CallsOf("loadAd").size(), 6u);
  EXPECT_EQ(fake->CallsOf("loadAd").back().Text(), std::string(kCSJ) + ".loadAd(\"pos\", 2, \"2\")");
}

TEST_F(CSJ, WithoutABoundBridgeNothingIsCalled) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the generic lambdas below capture nothing; their
    // `auto&` is deduced from this signature.
    void (*script)(test_support::RecordingBridge&);
    engine::LogLevel level;
    std::string log;  // "" for none
  };
  const std::vector<Case> cases = {
      {"no activity", [](auto& f) { f.SetNoActivity(); }, engine::LogLevel::Info, ""},
      {"activity lookup fails", [](auto& f) { f.FailActivity("no player"); }, engine::LogLevel::Warning,
       "[TTADMgr] init sdk fail: no player"},
      {"no class", [](auto& f) { f.MissingClass(kCSJ); }, engine::LogLevel::Error, "[TTADMgr] init sdk fail."},
      {"class lookup fails", [](auto& f) { f.FailClass(kCSJ, "ClassNotFoundException"); }, engine::LogLevel::Warning,
       "[TTADMgr] init sdk fail: ClassNotFoundException"},
      {"bind fails", [](auto& f) { f.Fail(kCSJ, "bind", "bad key"); }, engine::LogLevel::Warning,
       "[TTADMgr] init sdk fail: bad key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the script and objects of the case before. The new script must be in place ahead of
    // InitSDK, since that is where the activity and class are looked up and bind is called.
    engine::ResetForTests();
    SetUp();
    c.script(*fake);
    engine::LogCapture log;
    auto* m = engine::GameObject::Create("CSJRewardADMgr")->AddComponent<CSJRewardADMgr>();
    m->InitSDK();
    // An empty text skips this check; it doesn't assert that nothing was logged.
    if (!c.log.empty()) {
      EXPECT_TRUE(log.Contains(c.level, c.log));
    }
    // Holds for the last case too, where activity and class were both found: a failing bind makes
    // the manager give up its class handle, and the null handle is what keeps the calls below from
    // going out.
    EXPECT_EQ(m->_ttADJC, nullptr);
    EXPECT_EQ(fake->liveHandles(), 0);
    // The bind case has already recorded a call, which would spoil the check for none at the end.
    fake->ClearCalls();
    m->ADLoad("UUID", false);
    EXPECT_FALSE(m->ADShow());
    EXPECT_FALSE(m->HasCached());
    m->ADClose();
    EXPECT_TRUE(fake->calls().empty());
  }
}

// Asking the policy for a rewarded ad (3, served from OrderADReward) creates the missing manager
// but doesn't initialise it. Even the class lookup is absent, so the manager must cope with having
// no bridge when asked for its cache.
TEST_F(CSJ, AManagerThePolicyMadeUnconfiguredHasNothingCachedAndCallsNothing) {
  ClientStaticConfig::Instance.OrderADReward = {"CSJ"};
  EXPECT_FALSE(AdMgrHelper::ShowAD(3, [] {}));
  CSJRewardADMgr* made = SingletonBehavior<CSJRewardADMgr>::Existing();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->HasCached());
  EXPECT_TRUE(fake->calls().empty());
  EXPECT_TRUE(fake->lookups().empty());
}

TEST_F(CSJ, FailingCallsAreLoggedAndReadAsDeclined) {
  auto& m = Made<CSJRewardADMgr>();
  // Scripted after Made, so the bridge is bound and these failures come from the calls themselves
  // rather than from a missing handle.
  fake->Fail(kCSJ, "showAd", "player gone");
  fake->Fail(kCSJ, "hasCachedFinished", "not ready");
  fake->Fail(kCSJ, "loadAd", "no network");
  engine::LogCapture log;
  EXPECT_FALSE(m.ADShow());
  EXPECT_FALSE(m.HasCached());
  m.ADLoad("UUID", false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CSJRewardADMgr: player gone"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[CSJ Reward HasCachedAll] error: not ready"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CSJRewardADMgr: no network"));
  // An answer of the wrong kind is a failure too.
  fake->Answer(kCSJ, "showAd", Result::Ok(std::string("yes")));
  // The string "yes" is not converted to true: a show counts as started only when the bridge
  // answers with a bool.
  EXPECT_FALSE(m.ADShow());
}

TEST_F(CSJ, TheRewardedVideosCallbacks) {
  auto& m = Made<CSJRewardADMgr>();
  const std::string from = "from android/ios, ";
  // Each row gives the callback, the text sent with it, the events it must raise and a log text;
  // the trailing true stands on the rows that count as watched. An event reads as its name, the
  // manager's type number and its text, so "Show 401 ADVIDEO_SHOW" belongs to the rewarded video.
  // Without a text the event ends at the number, as in "LoadFail 401".
  CheckCallbacks(m, std::vector<CallbackCase>{
                        {"TTADVideoShow", "", {"Show 401 ADVIDEO_SHOW"}, from + "TTADVideoShow"},
                        {"TTADVideoComplete", "", {"Complete 401 ADVideoComplete"}, from + "TTADVideoComplete", true},
                        // A skipped video counts as watched.
                        {"TTADVideoSkip", "", {"Complete 401 ADVideoComplete"}, from + "TTADVideoSkip", true},
                        {"TTADVideoClose", "", {"Close 401 ADVIDEO_CLOSE"}, from + "TTADVideoClose"},
                        // The text stays as the bridge sent it; no load success event.
                        {"TTADLoadFail", "40020 \"quota\" {x}", {"LoadFail 401 40020 \"quota\" {x}"}, ""},
                        {"TTADLoadFail", "", {"LoadFail 401"}, ""},
                        {"TTADLoadOk", "", {}, from + "TTADLoadOk"},
                        {"TTADClicked", "", {}, from + "TTADClicked"},
                    });
}

TEST_F(CSJ, ALoadFailureStaysWithTheManagerWhenItDoesNotReload) {
  auto& m = Made<CSJRewardADMgr>();
  // With the flag off the failure is not raised at all, so the registry, which answers a LoadFail
  // with another load, has nothing to react to.
  m.m_WhenLoadFailIsReload = false;
  Callback("CSJRewardADMgr", "TTADLoadFail", "1 x");
  EXPECT_TRUE(raised.empty());
}

// Completion marks the manager, and the close hands the ad over if the mark is set, then clears
// it. Two completions followed by two closes therefore leave one queue entry: the second
// completion changes nothing, and the second close finds the mark gone.
TEST_F(CSJ, OnlyACompletedVideoIsHandedOverAndOnlyOnce) {
  auto& m = Made<CSJRewardADMgr>();
  Callback("CSJRewardADMgr", "TTADVideoClose");  // closed before the end
  EXPECT_TRUE(listener->_requestQueue.empty());
  Callback("CSJRewardADMgr", "TTADVideoComplete");
  Callback("CSJRewardADMgr", "TTADVideoComplete");
  Callback("CSJRewardADMgr", "TTADVideoClose");
  Callback("CSJRewardADMgr", "TTADVideoClose");
  EXPECT_EQ(listener->_requestQueue.size(), 1u);
  EXPECT_FALSE(m.m_IsCompleted);
  // A name the manager lacks is dropped with the queue's line.
  engine::LogCapture log;
  Callback("CSJRewardADMgr", "TTADVideoExplode");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'TTADVideoExplode' dropped"));
}

namespace {
// Has no recording fake: the calls are read from standin_bridge::Received(), and the outcome is
// scripted on DesktopAdNetwork.
class CSJDesktop : public adstest::OnDesktop {};
}  // namespace

TEST_F(CSJDesktop, TheStandInAnswersTheRewardedVideoThroughItsOwnCallbacks) {
  struct Case {
    const char* load;
    const char* ending;
    std::vector<std::string> events;
    // Times the reward is paid, also expected as the stored WatchRewardProgress. A skip pays 1
    // like a full watch, an early close pays 0.
    int grants;
  };
  const std::vector<Case> cases = {
      {"fill", "watch", {"Show 401 ADVIDEO_SHOW", "Complete 401 ADVideoComplete", "Close 401 ADVIDEO_CLOSE"}, 1},
      {"fill", "skip", {"Show 401 ADVIDEO_SHOW", "Complete 401 ADVideoComplete", "Close 401 ADVIDEO_CLOSE"}, 1},
      {"fill", "close", {"Show 401 ADVIDEO_SHOW", "Close 401 ADVIDEO_CLOSE"}, 0},
      {"fail", "", {"LoadFail 401 -1 the desktop network failed the load"}, 0},
      {"nofill", "", {"LoadFail 401 20001 no ad to fill"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.load) + " " + c.ending);
    ResetForTable();
    ClientStaticConfig::Instance.OrderADReward = {"CSJ"};
    // Must come before InitSDK, which sends the first load straight away.
    DesktopAdNetwork::ScriptLoads(EADSDKType::CSJReward, {c.load});
    DesktopAdNetwork::ScriptShows(EADSDKType::CSJReward, {c.ending});
    registry->InitSDK(R"({"CSJRewardADMgr":{"SetAPPKEY":"desktop","SetPOSID":"reward"}})");
    // The closing "2" is the first id the registry hands out for a load; its retries carry "UUID"
    // instead, as checked further down.
    EXPECT_EQ(standin_bridge::Received(),
              (std::vector<std::string>{std::string(kCSJ) + ".bind(<activity>, \"desktop\", \"Moskarin\")",
                                        std::string(kCSJ) + ".loadAd(\"reward\", 2, \"2\")"}));
    // 36 frames of 1/60 s, by which time the scripted answer has come back, so ShowAD finds a
    // cached ad in the "fill" cases and none in the others.
    Step(0.6f);
    int grants = 0;
    const bool shown = AdMgrHelper::ShowAD(3, [&] { ++grants; });
    EXPECT_EQ(shown, std::string(c.load) == "fill");
    CloseAdPage();
    Step(2 * kFrame);
    std::vector<std::string> outcome;
    for (const std::string& e : raised)
      if (e.rfind("LoadOk", 0) != 0) outcome.push_back(e);
    if (std::string(c.load) == "fill") {
      EXPECT_EQ(outcome, c.events);
    } else {
      // Retries can add further events, so just the first one is compared for a failed load.
      ASSERT_FALSE(outcome.empty());
      EXPECT_EQ(outcome.front(), c.events.front());
      // The registry's retry went out as another "loadAd".
      EXPECT_GE(Count(standin_bridge::Received(), std::string(kCSJ) + ".loadAd(\"reward\", 2, \"UUID\")"), 1);
    }
    EXPECT_EQ(grants, c.grants);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), c.grants);
  }
}

TEST_F(CSJDesktop, TheShippedDocumentBuildsTheRewardedVideoAndAVideoPaysOnce) {
  // Loads the document from the default resource folder, so a change to the shipped configuration
  // that no longer builds the rewarded manager shows up here.
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  auto document = engine::Resources::LoadText("Config/ClientDynamicConfig_17");
  ASSERT_NE(document, nullptr);
  registry->InitSDK(*document);
  ClientStaticConfig::Instance.OrderADReward = {"CSJ"};
  ASSERT_NE(SingletonBehavior<CSJRewardADMgr>::Existing(), nullptr);
  EXPECT_NE(SingletonBehavior<CSJRewardADMgr>::Existing()->_ttADJC, nullptr);
  Step(0.6f);
  int grants = 0;
  ASSERT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  // Runs the video past its end before the page is closed; closing earlier would raise no
  // completion and pay nothing.
  Step(3.2f);
  DesktopAdNetwork::Existing()->PressClose();
  Step(1.0f);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), 1);
  // There is no LoadOk among them, because the rewarded manager only logs a successful load.
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADReward_CSJReward_Request", "ev_ADReward_CSJReward_Show",
                                                  "ev_ADReward_CSJReward_Complete", "ev_ADReward_CSJReward_Close"}));
  // A bridge that reports again, or a completion with no show, pays nothing more.
  for (const char* again : {"TTADVideoComplete", "TTADVideoClose", "TTADVideoClose", "TTADVideoSkip"})
    Callback("CSJRewardADMgr", again);
  // Gives anything the four late callbacks may have queued time to be worked off before the counts
  // are read again.
  Step(1.0f);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), 1);
}

// ---- the other four CSJ managers ----

TEST_F(CSJ, EachManagersCallsOnItsBridge) {
  struct Case {
    const char* manager;
    std::string bind;
    std::string load;
    const char* show;
    bool showAnswersBool;
    const char* cache;
    const char* close;  // "" when the manager closes nothing
  };
  const std::string c = std::string(kCSJ) + ".";
  // The rewarded manager binds with a third argument of its own, while the other four share
  // another. The full-screen and new interstitial rows differ in the manager's name alone, as both
  // drive the same bridge methods.
  const std::vector<Case> cases = {
      {"CSJRewardADMgr", "bind(<activity>, \"app\", \"Moskarin\")", "loadAd(\"pos\", 2, \"UUID\")", "showAd", true,
       "hasCachedFinished", ""},
      {"CSJFullscreenADMgr", "bind(<activity>, \"app\", \"Tellumbra\")", "loadFullScreenAd(\"pos\", 2)",
       "showFullScreenAd", true, "hasFullScreenCachedFinished", ""},
      {"CSJNewInterstitialADMgr", "bind(<activity>, \"app\", \"Tellumbra\")", "loadFullScreenAd(\"pos\", 2)",
       "showFullScreenAd", true, "hasFullScreenCachedFinished", ""},
      {"CSJBannerADMgr", "bind(<activity>, \"app\", \"Tellumbra\")", "loadBanner(\"pos\")", "showBanner", false,
       "hasBannerCachedFinished", "closeBanner"},
      {"CSJInterstitialADMgr", "bind(<activity>, \"app\", \"Tellumbra\")", "loadInteraction(\"pos\")",
       "showInteractionAd", false, "hasInteractionFinished", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.manager);
    fake->ClearCalls();
    IADManager* m = CreateADManager(k.manager);
    ASSERT_NE(m, nullptr);
    m->SetAPPKEY("app");
    m->SetPOSID("pos");
    m->InitSDK();
    m->ADLoad("UUID", false);
    // A show that plays answers true; the banner and the interstitial
    // answer true once their call went out, whatever the bridge answers.
    if (k.showAnswersBool) fake->AnswerOnce(kCSJ, k.show, Result::Ok(true));
    EXPECT_TRUE(m->ADShow());
    fake->AnswerOnce(kCSJ, k.cache, Result::Ok(true));
    EXPECT_TRUE(m->HasCached());
    // Called on every manager, though just the banner passes it on; for the other four the
    // expected list ends with the cache question, so a stray close call would fail the comparison.
    m->ADClose();
    std::vector<std::string> expected = {c + k.bind, c + k.load, c + k.show + "()", c + k.cache + "()"};
    if (*k.close) expected.push_back(c + k.close + "()");
    EXPECT_EQ(fake->CallTexts(), expected);
    if (k.showAnswersBool) {
      // For these managers the bridge's refusal has to reach the caller, since it means that no ad
      // was put on the screen.
      fake->AnswerOnce(kCSJ, k.show, Result::Ok(false));
      EXPECT_FALSE(m->ADShow());
    }
  }
}

TEST_F(CSJ, EachManagersFailuresAreLoggedWithItsText) {
  struct Case {
    const char* manager;
    const char* load;
    // Load failures are logged as errors by the two full-screen style managers but as Info by the
    // banner and the interstitial. Show and cache failures are errors for all four, so those have
    // no level column.
    engine::LogLevel loadLevel;
    std::string loadText;
    const char* show;
    std::string showText;
    const char* cache;
    std::string cacheText;
  };
  const std::vector<Case> cases = {
      {"CSJFullscreenADMgr", "loadFullScreenAd", engine::LogLevel::Error, "CSJFullscreenADMgr: boom",
       "showFullScreenAd", "CSJFullscreenADMgr: boom", "hasFullScreenCachedFinished",
       "[CSJ FullScreen HasCachedAll] error: boom"},
      {"CSJNewInterstitialADMgr", "loadFullScreenAd", engine::LogLevel::Error, "CSJNewInterstitialADMgr: boom",
       "showFullScreenAd", "CSJNewInterstitialADMgr: boom", "hasFullScreenCachedFinished",
       "[CSJ FullScreen HasCachedAll] error: boom"},
      {"CSJBannerADMgr", "loadBanner", engine::LogLevel::Info, "CSJBannerADMgrADLoad Error: boom", "showBanner",
       "CSJBannerADMgr ADShow Error:boom", "hasBannerCachedFinished", "CSJBannerADMgr[HasCachedAll] error: boom"},
      {"CSJInterstitialADMgr", "loadInteraction", engine::LogLevel::Info, "CSJInterstitialADMgrADLoad Error: boom",
       "showInteractionAd", "CSJInterstitialADMgr ADShow Error:boom", "hasInteractionFinished",
       "[CSJ Interaction HasCachedAll] error: boom"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.manager);
    IADManager* m = CreateADManager(k.manager);
    m->InitSDK();
    // Set after InitSDK, and bind is left alone, so each manager still gets its bridge.
    for (const char* method : {k.load, k.show, k.cache}) fake->Fail(kCSJ, method, "boom");
    // A fresh capture for each row matters: the full-screen and new interstitial managers log the
    // same cache text, and a shared capture would let the first one's line satisfy the second
    // one's check.
    engine::LogCapture log;
    m->ADLoad("UUID", false);
    EXPECT_FALSE(m->ADShow());
    EXPECT_FALSE(m->HasCached());
    EXPECT_TRUE(log.Contains(k.loadLevel, k.loadText));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, k.showText));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, k.cacheText));
  }
  // Only the banner sends a close call, so that failure is checked outside the table, on the
  // banner manager the loop has already made.
  auto& banner = *SingletonBehavior<CSJBannerADMgr>::Existing();
  fake->Fail(kCSJ, "closeBanner", "gone");
  engine::LogCapture log;
  banner.ADClose();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CSJBannerADMgr ADClose Error:gone"));
}

TEST_F(CSJ, TheFullScreenAndNewInterstitialCallbacks) {
  const std::string from = "from android/ios, ";
  auto& full = Made<CSJFullscreenADMgr>();
  CheckCallbacks(
      full, std::vector<CallbackCase>{
                {"TTFullADVideoShow", "", {"Show 402 ADVIDEO_SHOW"}, from + "TTFullADVideoShow"},
                {"TTFullADVideoComplete", "", {"Complete 402 ADVideoComplete"}, from + "TTFullADVideoComplete", true},
                {"TTFullADVideoSkip", "", {"Complete 402 ADVideoComplete"}, from + "TTFullADVideoSkip", true},
                {"TTFullADVideoClose", "", {"Close 402 ADVIDEO_CLOSE"}, from + "TTFullADVideoClose"},
                // Whatever the bridge reported, one fixed text.
                {"TTFullADLoadFail", "40025 timeout", {"LoadFail 402 ADVideoLoadFail"}, ""},
                {"TTFullADLoadOk", "", {}, from + "TTFullADLoadOk"},
                {"TTFullADVideoClicked", "", {}, from + "TTFullADVideoClicked"},
            });
  Step(kFrame);
  ResetForTable();
  // The new interstitial has callback names of its own and reports as 405, although its outgoing
  // calls are the full-screen manager's. It treats its reports alike: a skip completes, a failed
  // load gets the fixed text, and a successful load raises nothing.
  auto& next = Made<CSJNewInterstitialADMgr>();
  CheckCallbacks(
      next,
      std::vector<CallbackCase>{
          {"TTNewInterADVideoShow", "", {"Show 405 ADVIDEO_SHOW"}, from + "TTNewInterADVideoShow"},
          {"TTNewInterADVideoComplete", "", {"Complete 405 ADVideoComplete"}, from + "TTNewInterADVideoComplete", true},
          {"TTNewInterADVideoSkip", "", {"Complete 405 ADVideoComplete"}, from + "TTNewInterADVideoSkip", true},
          {"TTNewInterADVideoClose", "", {"Close 405 ADVIDEO_CLOSE"}, from + "TTNewInterADVideoClose"},
          {"TTNewInterADLoadFail", "x", {"LoadFail 405 ADVideoLoadFail"}, ""},
          {"TTNewInterADLoadOk", "", {}, from + "TTNewInterADLoadOk"},
          {"TTNewInterADVideoClicked", "", {}, from + "TTNewInterADVideoClicked"},
      });
}

TEST_F(CSJ, TheBannerAndInterstitialCallbacksReportTheirLoads) {
  const std::string from = "from android/ios, ";
  auto& banner = Made<CSJBannerADMgr>();
  // Unlike the video managers, the banner raises LoadOk and passes the bridge's failure text on,
  // so "3 no fill" arrives unchanged.
  CheckCallbacks(banner, std::vector<CallbackCase>{
                             {"OnADShow", "", {"Show 403"}, from + "OnADShow"},
                             {"OnADComplete", "", {"Complete 403"}, from + "OnADComplete", true},
                             {"OnADClose", "", {"Close 403 ADVIDEO_CLOSE"}, from + "OnADClose"},
                             {"OnADLoadFail", "3 no fill", {"LoadFail 403 3 no fill"}, "3 no fill"},
                             {"OnADLoadOk", "", {"LoadOk 403 ADVIDEO_LOAD_SUCCESS"}, from + "OnADLoadOk"},
                             {"OnADClicked", "", {}, from + "OnADClicked"},
                         });
  ResetForTable();
  auto& inter = Made<CSJInterstitialADMgr>();
  // The interstitial's completion is its successful render, not an ad watched to its end.
  CheckCallbacks(inter,
                 std::vector<CallbackCase>{
                     {"TTInteractionShowed", "", {"Show 404"}, from + "TTInteractionShowed"},
                     {"TTInteractionRenderSuccess",
                      "",
                      {"Complete 404 ADVideoComplete"},
                      from + "TTInteractionRenderSuccess",
                      true},
                     {"TTInteractionClosed", "", {"Close 404 ADVIDEO_CLOSE"}, from + "TTInteractionClosed"},
                     {"TTInteractionLoadFail", "7 x", {"LoadFail 404 7 x"}, ""},
                     {"TTInteractionLoadOk", "", {"LoadOk 404 ADVIDEO_LOAD_SUCCESS"}, from + "TTInteractionLoadOk"},
                     {"TTInteractionOnClicked", "", {}, from + "TTInteractionOnClicked"},
                 });
}

// Completion followed by close would put a rewarded or full-screen video in the queue; these two
// raise their events but leave it empty.
TEST_F(CSJ, BannersAndInterstitialsHandNothingToTheListener) {
  Made<CSJBannerADMgr>();
  Made<CSJInterstitialADMgr>();
  Callback("CSJBannerADMgr", "OnADComplete");
  Callback("CSJBannerADMgr", "OnADClose");
  Callback("CSJInterstitialADMgr", "TTInteractionRenderSuccess");
  Callback("CSJInterstitialADMgr", "TTInteractionClosed");
  EXPECT_TRUE(listener->_requestQueue.empty());
}

TEST_F(CSJ, ARenderedInterstitialReloadsAtOnceAndDropsAWaitingReward) {
  registry->InitSDK(R"({"CSJRewardADMgr":{"SetPOSID":"r"},"CSJInterstitialADMgr":{"SetPOSID":"i"}})");
  ClientStaticConfig::Instance.OrderADReward = {"CSJ"};
  // Queued so that the policy finds the rewarded ad cached and its show accepted. That leaves the
  // grant callback waiting for a completion.
  fake->AnswerOnce(kCSJ, "hasCachedFinished", Result::Ok(true));
  fake->AnswerOnce(kCSJ, "showAd", Result::Ok(true));
  int grants = 0;
  ASSERT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  // Removes the first loads and the show from the record, so that what remains is the reload
  // alone.
  fake->ClearCalls();
  Callback("CSJInterstitialADMgr", "TTInteractionRenderSuccess");
  EXPECT_EQ(fake->CallTexts(), (std::vector<std::string>{std::string(kCSJ) + ".loadInteraction(\"i\")"}));
  // The interstitial's completion has already cleared the waiting callback, so the rewarded
  // video's own completion finds nothing to pay and grants stays 0.
  Callback("CSJRewardADMgr", "TTADVideoComplete");
  EXPECT_EQ(grants, 0);
}

TEST_F(CSJ, AFailedFullScreenLoadReachesTheRegistryAndTheAnalyticsWithOneText) {
  registry->InitSDK(R"({"CSJFullscreenADMgr":{"SetPOSID":"f"}})");
  fake->ClearCalls();
  // The bridge's "-8 network down" doesn't travel further: the event carries the fixed text, and
  // the analytics event holds just the manager and the outcome.
  Callback("CSJFullscreenADMgr", "TTFullADLoadFail", "-8 network down");
  EXPECT_EQ(raised, (std::vector<std::string>{"LoadFail 402 ADVideoLoadFail"}));
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADFullScreen_CSJFullscreen_LoadFail"}));
  // The registry's retry.
  EXPECT_EQ(fake->CallTexts(), (std::vector<std::string>{std::string(kCSJ) + ".loadFullScreenAd(\"f\", 2)"}));
}

// All five report a successful load, but the three video managers only log it. The registry and
// the analytics therefore hear of two loads, and code that waits for LoadOk would wait in vain for
// the others.
TEST_F(CSJ, OnlyTheBannerAndTheInterstitialSendLoadOk) {
  registry->InitSDK(
      R"({"CSJRewardADMgr":{},"CSJFullscreenADMgr":{},"CSJBannerADMgr":{},"CSJInterstitialADMgr":{},"CSJNewInterstitialADMgr":{}})");
  Callback("CSJRewardADMgr", "TTADLoadOk");
  Callback("CSJFullscreenADMgr", "TTFullADLoadOk");
  Callback("CSJNewInterstitialADMgr", "TTNewInterADLoadOk");
  Callback("CSJBannerADMgr", "OnADLoadOk");
  Callback("CSJInterstitialADMgr", "TTInteractionLoadOk");
  EXPECT_EQ(AdEvents(),
            (std::vector<std::string>{"ev_ADBanner_CSJBanner_LoadOk", "ev_ADInter_CSJInterstitial_LoadOk"}));
}

TEST_F(CSJ, ASkippedFullScreenVideoCompletesReloadsAndIsHandedOverOnClose) {
  registry->InitSDK(R"({"CSJFullscreenADMgr":{"SetPOSID":"f"}})");
  fake->ClearCalls();
  // A skip counts as a completion, so the registry sends the next load at once, while the page is
  // still open. The hand-over to the listener waits for the close.
  Callback("CSJFullscreenADMgr", "TTFullADVideoSkip");
  EXPECT_EQ(raised, (std::vector<std::string>{"Complete 402 ADVideoComplete"}));
  EXPECT_EQ(fake->CallTexts(), (std::vector<std::string>{std::string(kCSJ) + ".loadFullScreenAd(\"f\", 2)"}));
  Callback("CSJFullscreenADMgr", "TTFullADVideoClose");
  EXPECT_EQ(listener->_requestQueue, (std::deque<EADSDKType>{EADSDKType::CSJFullscreen}));
}

TEST_F(CSJDesktop, SharedFullScreenMethodsReportToTheFullScreenManagerFirst) {
  struct Case {
    const char* document;
    const char* receiver;
    // Despite its name this holds the type number of the manager that should get the reports, and
    // it also chooses which manager is shown.
    const char* callback;
  };
  const std::vector<Case> cases = {
      {R"({"CSJFullscreenADMgr":{},"CSJNewInterstitialADMgr":{}})", "Complete 402 ADVideoComplete", "402"},
      {R"({"CSJNewInterstitialADMgr":{}})", "Complete 405 ADVideoComplete", "405"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.callback);
    ResetForTable();
    registry->InitSDK(c.document);
    Step(0.6f);
    // The two managers are unrelated pointer types, so both branches are cast to the common
    // interface to give the conditional one type.
    IADManager* shown = std::string(c.callback) == "402"
                            ? static_cast<IADManager*>(SingletonBehavior<CSJFullscreenADMgr>::Existing())
                            : static_cast<IADManager*>(SingletonBehavior<CSJNewInterstitialADMgr>::Existing());
    ASSERT_TRUE(shown->HasCached());
    ASSERT_TRUE(shown->ADShow());
    Step(3.2f);
    // One completion for the expected receiver and none for the other shows that the report is
    // delivered to a single manager, not to both.
    EXPECT_EQ(Count(raised, c.receiver), 1);
    EXPECT_EQ(Count(raised,
                    std::string(c.callback) == "402" ? "Complete 405 ADVideoComplete" : "Complete 402 ADVideoComplete"),
              0);
  }
}
