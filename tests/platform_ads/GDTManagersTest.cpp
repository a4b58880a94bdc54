#include <string>
#include <vector>

#include "engine/io/Random.h"
#include "platform/ads/network/StandInBridges.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/ManagerTable.h"

using adstest::Bridged;
using adstest::CallbackCase;
using adstest::kFrame;
using android::Result;

namespace {

constexpr const char* kGDT = "com.tiskel.gdtsdkbridge.GDTADBridge";

class GDT : public Bridged {};

// Builds the text form the recording bridge gives a call: "showInter()" becomes
// "com.tiskel.gdtsdkbridge.GDTADBridge.showInter()". Arguments have to be written out in the text,
// with strings in quotes.
std::string Call(const std::string& text) { return std::string(kGDT) + "." + text; }

}  // namespace

TEST_F(GDT, EachManagersCallsOnItsBridge) {
  struct Case {
    const char* manager;
    std::string load;
    const char* show;
    const char* cache;
    bool closes;
  };
  // The full-screen and the interstitial manager use the same three bridge methods, so the calls
  // alone do not tell them apart. Only the banner has a close call.
  const std::vector<Case> cases = {
      {"GDTBannerADMgr", "loadBanner(\"pos\")", "showBanner", "hasBannerCachedFinished", true},
      {"GDTFullScreenADMgr", "loadInter(\"pos\")", "showInter", "hasInterCachedFinished", false},
      {"GDTInterADMgr", "loadInter(\"pos\")", "showInter", "hasInterCachedFinished", false},
      {"GDTRewardADMgr", "loadRewardAd(\"pos\", \"UUID\")", "showRewardAd", "hasCachedFinished", false},
  };
  // The build type changes nothing but the two enableDebug flags; unlike Huawei's managers, these
  // make that call in release builds too.
  for (bool development : {false, true})
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.manager) + (development ? " dev" : " release"));
      engine::Application::SetDevelopmentBuild(development);
      fake->ClearCalls();
      IADManager* m = CreateADManager(k.manager);
      m->SetAPPKEY("app");
      m->SetPOSID("pos");
      m->InitSDK();
      // The user id reaches the bridge only in the rewarded video's load. The other managers take
      // it and pass on the position alone.
      m->ADLoad("UUID", false);
      // The show answers true once its call went out.
      EXPECT_TRUE(m->ADShow());
      // The true answer holds for one call, so the second HasCached gets false. That shows the
      // manager asks the bridge each time and keeps no result, which is why the cache call is
      // expected twice.
      fake->AnswerOnce(kGDT, k.cache, Result::Ok(true));
      EXPECT_TRUE(m->HasCached());
      EXPECT_FALSE(m->HasCached());
      m->ADClose();
      const std::string flag = development ? "true" : "false";
      std::vector<std::string> expected = {Call("enableDebug(" + flag + ", " + flag + ")"),
                                           Call("bind(<activity>, \"app\", \"TEST\")"),
                                           Call(k.load),
                                           Call(std::string(k.show) + "()"),
                                           Call(std::string(k.cache) + "()"),
                                           Call(std::string(k.cache) + "()")};
      // ADClose is called on all four, but for the other three it must not add a call.
      if (k.closes) expected.push_back(Call("closeBanner()"));
      EXPECT_EQ(fake->CallTexts(), expected);
    }
}

TEST_F(GDT, FailuresAreLoggedWithTheObjectsNameAndReadAsDeclined) {
  engine::LogCapture log;
  fake->MissingClass(kGDT);
  auto* lost = engine::GameObject::Create("GDTInterADMgr")->AddComponent<GDTInterADMgr>();
  lost->InitSDK();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find GDTADBridge"));
  EXPECT_FALSE(lost->ADShow());

  // Install returns a new fake, on which the class is found again, so the fixture's pointer has to
  // be moved to it before a new failure is set.
  fake = &test_support::RecordingBridge::Install();
  fake->Fail(kGDT, "bind", "bad key");
  auto* unbound = engine::GameObject::Create("GDTRewardADMgr")->AddComponent<GDTRewardADMgr>();
  unbound->InitSDK();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GDTRewardADMgr init error: bad key"));
  // Removes what InitSDK recorded. The empty list below then proves that a manager whose bind
  // failed does not reach the bridge with a load or a show.
  fake->ClearCalls();
  unbound->ADLoad("UUID", false);
  EXPECT_FALSE(unbound->ADShow());
  EXPECT_TRUE(fake->calls().empty());

  fake = &test_support::RecordingBridge::Install();
  auto& banner = Made<GDTBannerADMgr>();
  for (const char* method : {"loadBanner", "showBanner", "hasBannerCachedFinished", "closeBanner"})
    fake->Fail(kGDT, method, "boom");
  // This manager is bound, so its four calls do go out and fail one by one. Each failure is caught
  // and logged, and the show and the cache test answer false.
  banner.ADLoad("UUID", false);
  EXPECT_FALSE(banner.ADShow());
  EXPECT_FALSE(banner.HasCached());
  banner.ADClose();
  // A failed load is logged as Info, the other three failures as Error. The texts are compared as
  // they stand, including the blank after the colon, which only the load and cache lines have.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GDTBannerADMgr ADLoad Error: boom"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GDTBannerADMgr ADShow Error:boom"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GDTBannerADMgr[HasCachedAll] error: boom"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GDTBannerADMgr ADClose Error:boom"));
}

TEST_F(GDT, TheCallbacksOfTheRewardedVideoAndTheInterstitial) {
  const std::string from = "from android/ios, ";
  auto& reward = Made<GDTRewardADMgr>();
  // Each row gives the method, its message, the events it must raise and the text it must log. A
  // load failure carries its message into both the event and the log. A click is logged but raises
  // no event, and a skip raises its event with no log text asked for.
  CheckCallbacks(reward, std::vector<CallbackCase>{
                             {"OnADShow", "", {"Show 701"}, from + "OnADShow"},
                             {"OnADComplete", "", {"Complete 701"}, from + "OnADComplete", true},
                             {"OnADClose", "", {"Close 701 ADVIDEO_CLOSE"}, from + "OnADClose"},
                             {"OnADLoadFail", "5004 no fill", {"LoadFail 701 5004 no fill"}, "5004 no fill"},
                             {"OnADLoadOk", "", {"LoadOk 701 ADVIDEO_LOAD_SUCCESS"}, from + "OnADLoadOk"},
                             {"OnADClicked", "", {}, from + "OnADClicked"},
                             {"OnADSkip", "", {"Skip 701"}, ""},
                         });
  ResetForTable();
  auto& inter = Made<GDTInterADMgr>();
  CheckCallbacks(inter, std::vector<CallbackCase>{
                            {"OnADShow", "", {"Show 702"}, from + "OnADShow"},
                            {"OnADComplete", "", {"Complete 702"}, from + "OnADComplete", true},
                            {"OnADClose", "", {"Close 702 ADVIDEO_CLOSE"}, from + "OnADClose"},
                            {"OnADLoadOk", "", {"LoadOk 702 ADVIDEO_LOAD_SUCCESS"}, from + "OnADLoadOk"},
                        });
  // Only the rewarded video has a skip.
  engine::LogCapture log;
  // The interstitial has no such method, so the message ends in a warning and not in an event.
  Callback("GDTInterADMgr", "OnADSkip");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'OnADSkip' dropped"));
}

// The completed flag outlives the close: after OnADComplete and OnADClose it is still true, and
// the request queue is still empty.
TEST_F(GDT, ACompletedVideoIsNeverHandedToTheListener) {
  auto& reward = Made<GDTRewardADMgr>();
  Callback("GDTRewardADMgr", "OnADComplete");
  Callback("GDTRewardADMgr", "OnADClose");
  EXPECT_TRUE(listener->_requestQueue.empty());
  EXPECT_TRUE(reward.m_IsCompleted);
  // The next show clears it.
  reward.ADShow();
  EXPECT_FALSE(reward.m_IsCompleted);
}

TEST_F(GDT, ASkippedRewardedVideoRaisesOnlyTheSkip) {
  registry->InitSDK(R"({"GDTRewardADMgr":{"SetPOSID":"g"}})");
  ClientStaticConfig::Instance.OrderADReward = {"GDT"};
  // One cached answer is enough for the policy to choose this manager and show it.
  fake->AnswerOnce(kGDT, "hasCachedFinished", Result::Ok(true));
  int grants = 0;
  ASSERT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  // The calls and events of the load and show are dropped, so what is checked below comes from the
  // two callbacks only. A reload would appear as a loadRewardAd call.
  fake->ClearCalls();
  raised.clear();
  Callback("GDTRewardADMgr", "OnADSkip");
  Callback("GDTRewardADMgr", "OnADClose");
  EXPECT_EQ(raised, (std::vector<std::string>{"Skip 701", "Close 701 ADVIDEO_CLOSE"}));
  EXPECT_TRUE(fake->calls().empty());  // no reload
  EXPECT_EQ(grants, 0);
}

TEST_F(GDT, TheRewardedVideoPassesTheLoadsUserId) {
  registry->InitSDK(R"({"GDTBannerADMgr":{},"GDTRewardADMgr":{"SetPOSID":"g"}})");
  ClientStaticConfig::Instance.OrderADReward = {"GDT"};
  Callback("GDTRewardADMgr", "OnADComplete");         // a reload
  Callback("GDTRewardADMgr", "OnADLoadFail", "1 x");  // a retry
  // The policy draws the user id for its own load at random. Scripting the draw makes it 777, so
  // the last expected call can be written out.
  engine::Random::Script({777});
  EXPECT_FALSE(AdMgrHelper::ShowAD(3, [] {}));  // nothing cached: the policy's load
  std::vector<std::string> loads;
  // Four loads in order: the one from InitSDK with "3", the reload and the retry with "UUID", and
  // the policy's with the drawn number.
  for (const auto& c : fake->CallsOf("loadRewardAd")) loads.push_back(c.Text());
  EXPECT_EQ(loads,
            (std::vector<std::string>{Call("loadRewardAd(\"g\", \"3\")"), Call("loadRewardAd(\"g\", \"UUID\")"),
                                      Call("loadRewardAd(\"g\", \"UUID\")"), Call("loadRewardAd(\"g\", \"777\")")}));
}

TEST_F(GDT, ALoadSuccessSendsLoadOkOfTheManagersType) {
  registry->InitSDK(R"({"GDTRewardADMgr":{},"GDTBannerADMgr":{}})");
  Callback("GDTRewardADMgr", "OnADLoadOk");
  Callback("GDTBannerADMgr", "OnADLoadOk");
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADReward_GDTReward_LoadOk", "ev_ADBanner_GDTBanner_LoadOk"}));
}

namespace {
class GDTDesktop : public adstest::OnDesktop {};
}  // namespace

TEST_F(GDTDesktop, TheStandInAnswersEachManagerThroughItsCallbacks) {
  // A kind of 0 means that nothing is shown, and an empty ending leaves the shows unscripted.
  // Events holds only the start of what is raised, see the cut below.
  struct Case {
    const char* document;
    int kind;
    const char* load;
    const char* ending;
    std::vector<std::string> events;
    int grants;
  };
  // Only a completed ad grants, and only a reward case counts one. In the "watch" cases the last
  // LoadOk is the reload that follows the completion.
  const std::vector<Case> cases = {
      {R"({"GDTRewardADMgr":{}})",
       3,
       "fill",
       "watch",
       {"LoadOk 701 ADVIDEO_LOAD_SUCCESS", "Show 701", "Complete 701", "Close 701 ADVIDEO_CLOSE",
        "LoadOk 701 ADVIDEO_LOAD_SUCCESS"},
       1},
      {R"({"GDTRewardADMgr":{}})",
       3,
       "fill",
       "skip",
       {"LoadOk 701 ADVIDEO_LOAD_SUCCESS", "Show 701", "Skip 701", "Close 701 ADVIDEO_CLOSE"},
       0},
      {R"({"GDTRewardADMgr":{}})",
       3,
       "fill",
       "close",
       {"LoadOk 701 ADVIDEO_LOAD_SUCCESS", "Show 701", "Close 701 ADVIDEO_CLOSE"},
       0},
      {R"({"GDTRewardADMgr":{}})", 3, "nofill", "", {"LoadFail 701 20001 no ad to fill"}, 0},
      // Interstitial and full-screen share methods: the interstitial hears them.
      {R"({"GDTFullScreenADMgr":{},"GDTInterADMgr":{}})",
       2,
       "fill",
       "watch",
       {"LoadOk 702 ADVIDEO_LOAD_SUCCESS", "Show 702", "Complete 702", "Close 702 ADVIDEO_CLOSE",
        "LoadOk 702 ADVIDEO_LOAD_SUCCESS"},
       0},
      // Without an interstitial manager the full-screen one hears them.
      {R"({"GDTFullScreenADMgr":{}})", 0, "fill", "", {"LoadOk 704 ADVIDEO_LOAD_SUCCESS"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.document) + " " + c.load + " " + c.ending);
    ResetForTable();
    ClientStaticConfig::Instance.OrderADReward = {"GDT"};
    ClientStaticConfig::Instance.OrderADFullScreen = {"GDT"};
    // Moves the clock on by an hour, so that times kept from the previous case lie well back.
    now += 3600;
    // The scripts must be in place before InitSDK, which already starts the loads. Both types get
    // the same answer, so a case need not say which one it uses.
    DesktopAdNetwork::ScriptLoads(EADSDKType::GDTReward, {c.load});
    DesktopAdNetwork::ScriptLoads(EADSDKType::GDTInter, {c.load});
    if (*c.ending) {
      DesktopAdNetwork::ScriptShows(EADSDKType::GDTReward, {c.ending});
      DesktopAdNetwork::ScriptShows(EADSDKType::GDTInter, {c.ending});
    }
    registry->InitSDK(c.document);
    Step(0.6f);
    int grants = 0;
    // The result is not checked, since in the "nofill" case there is no ad to show.
    if (c.kind) AdMgrHelper::ShowAD(c.kind, [&] { ++grants; });
    CloseAdPage();
    // Long enough for a reload to be answered, which gives the second LoadOk.
    Step(0.6f);
    // Compares only as many events as the case lists: with six raised and four listed, the first
    // four count. If fewer were raised, the shorter list differs and the test fails.
    std::vector<std::string> events(raised.begin(), raised.begin() + std::min(raised.size(), c.events.size()));
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(grants, c.grants);
  }
}
