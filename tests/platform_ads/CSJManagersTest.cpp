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

constexpr const char* kCSJ = "com.vemb.csjsdk.CSJAdBridge";

class CSJ : public Bridged {};

}  // namespace

TEST_F(CSJ, TheRewardedVideoBindsLoadsShowsAndAsksItsBridge) {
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
    engine::Destroy(m->gameObject());
    Step(kFrame);
  }
}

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
    engine::ResetForTests();
    SetUp();
    c.script(*fake);
    engine::LogCapture log;
    auto* m = engine::GameObject::Create("CSJRewardADMgr")->AddComponent<CSJRewardADMgr>();
    m->InitSDK();
    if (!c.log.empty()) {
      EXPECT_TRUE(log.Contains(c.level, c.log));
    }
    EXPECT_EQ(m->_ttADJC, nullptr);
    EXPECT_EQ(fake->liveHandles(), 0);
    fake->ClearCalls();
    m->ADLoad("UUID", false);
    EXPECT_FALSE(m->ADShow());
    EXPECT_FALSE(m->HasCached());
    m->ADClose();
    EXPECT_TRUE(fake->calls().empty());
  }
}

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
  EXPECT_FALSE(m.ADShow());
}

TEST_F(CSJ, TheRewardedVideosCallbacks) {
  auto& m = Made<CSJRewardADMgr>();
  const std::string from = "from android/ios, ";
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
  m.m_WhenLoadFailIsReload = false;
  Callback("CSJRewardADMgr", "TTADLoadFail", "1 x");
  EXPECT_TRUE(raised.empty());
}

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

// The desktop's own bridge classes, answering through the desktop network.
class CSJDesktop : public Bridged {
 protected:
  void SetUp() override {
    Bridged::SetUp();
    android::AndroidBridge::Install(nullptr);
    fake = nullptr;
  }
};

}  // namespace

TEST_F(CSJDesktop, TheStandInAnswersTheRewardedVideoThroughItsOwnCallbacks) {
  struct Case {
    const char* load;
    const char* ending;
    std::vector<std::string> events;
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
    engine::ResetForTests();
    raised.clear();
    SetUp();
    ClientStaticConfig::Instance.OrderADReward = {"CSJ"};
    DesktopAdNetwork::ScriptLoads(EADSDKType::CSJReward, {c.load});
    DesktopAdNetwork::ScriptShows(EADSDKType::CSJReward, {c.ending});
    registry->InitSDK(R"({"CSJRewardADMgr":{"SetAPPKEY":"desktop","SetPOSID":"reward"}})");
    EXPECT_EQ(standin_bridge::Received(),
              (std::vector<std::string>{std::string(kCSJ) + ".bind(<activity>, \"desktop\", \"Moskarin\")",
                                        std::string(kCSJ) + ".loadAd(\"reward\", 2, \"2\")"}));
    Step(0.6f);
    int grants = 0;
    const bool shown = AdMgrHelper::ShowAD(3, [&] { ++grants; });
    EXPECT_EQ(shown, std::string(c.load) == "fill");
    for (int i = 0; i < 300 && DesktopAdNetwork::Existing()->page(); ++i) {
      if (DesktopAdNetwork::Existing()->canClose()) DesktopAdNetwork::Existing()->PressClose();
      Step(kFrame);
    }
    Step(2 * kFrame);
    std::vector<std::string> outcome;
    for (const std::string& e : raised)
      if (e.rfind("LoadOk", 0) != 0) outcome.push_back(e);
    if (std::string(c.load) == "fill") {
      EXPECT_EQ(outcome, c.events);
    } else {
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
  Step(3.2f);
  DesktopAdNetwork::Existing()->PressClose();
  Step(1.0f);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), 1);
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADReward_CSJReward_Request", "ev_ADReward_CSJReward_Show",
                                                  "ev_ADReward_CSJReward_Complete", "ev_ADReward_CSJReward_Close"}));
}
