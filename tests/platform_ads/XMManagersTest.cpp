/*
 * Runs the XM managers over a recording bridge and compares the exact calls sent, the events
 * raised and the lines logged, partly in both development and release builds. Calls go out to one
 * bridge class; answers come back as messages addressed to an object named as the manager's class,
 * which Callback delivers at once. Configure sends Init and the first load straight away, so
 * failures meant for those calls must be set before it, and after any Restart, which installs the
 * fake again. TakeCalls and TakeEvents empty their records, so each comparison covers just what
 * happened since the last one.
 */
#include <string>
#include <vector>

#include "engine/io/Random.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/NetworkFixture.h"

using adstest::Network;
using android::Result;
using engine::LogLevel;

namespace {

// The fake's answers and failures are keyed by this class name together with a method name, so the
// tests and the managers must spell it alike.
constexpr const char* kBridge = "com.vemb.xiaomiad.XiaoMiADBridge";

class XM : public Network {};

// What one manager is expected to send. An empty show or cache means that the operation makes no
// bridge call and writes a "not supported" line instead.
struct Row {
  const char* manager;
  const char* load;   // with the unit id "p"
  const char* show;   // "" for none
  const char* cache;  // "" for none
  // True where the manager logs that InitSDK is not supported even though its Init call does go
  // out.
  bool initNotSupported;
};

const Row kRows[] = {
    {"XMBannerADMgr", "LoadBannerAd(\"p\")", "ShowBannerAd", "", true},
    {"XMInterstitialADMgr", "LoadInter(\"p\")", "", "", true},
    {"XMVideoADMgr", "LoadReward(\"p\")", "ShowRewardAd", "hasVideoCache", false},
    {"XMNativeADMgr", "LoadNativeAd(\"p\", false)", "ShowNativeAD", "hasNativeCache", false},
    {"XMSplashADMgr", "LoadSplash(\"p\")", "", "", false},
};

// Builds the text form in which the fake records a call, class first: "<class>.ShowBannerAd()".
std::string Call(const std::string& methodAndArgs) { return std::string(kBridge) + "." + methodAndArgs; }

}  // namespace

TEST_F(XM, EachManagerInitialisesWithThreeArgumentsNeverSwitchesDebugAndShowsAnswerFalse) {
  for (bool development : {false, true})
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.manager) + (development ? " development" : " release"));
      Restart(development);
      engine::LogCapture log;
      IADManager* m = Configure(row.manager, R"({"SetAPPKEY":"xk","SetPOSID":"p"})");
      ASSERT_NE(m, nullptr);
      // The whole list is compared, so this also proves that Init comes before the load and that
      // no further call, such as a debug switch, is made in either build.
      EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call("Init(<activity>, \"xk\", \"\")"), Call(row.load)}));
      EXPECT_EQ(log.Contains(LogLevel::Info, std::string(row.manager) + "InitSDK Not Support!"), row.initNotSupported);

      if (*row.cache) fake->Answer(kBridge, row.cache, Result::Ok(true));
      // Drops the lines of the configuration, so that the checks below see just what HasCached and
      // ADShow write.
      log.Clear();
      EXPECT_EQ(m->HasCached(), *row.cache != 0);
      // Without a cache call the manager says so, in every build.
      EXPECT_EQ(log.Contains(LogLevel::Info, std::string(row.manager) + " Not Support!"), *row.cache == 0);
      // The answer is false even for the managers whose show call does go out, so it says nothing
      // about whether an ad appears.
      EXPECT_FALSE(m->ADShow());
      // At most one cache call is expected, the one from HasCached: ADShow does not ask the bridge
      // again before showing.
      std::vector<std::string> calls;
      if (*row.cache) calls.push_back(Call(std::string(row.cache) + "()"));
      if (*row.show) calls.push_back(Call(std::string(row.show) + "()"));
      EXPECT_EQ(TakeCalls(), calls);
      // The text says ADLoad, but it is ADShow that writes it, in the managers without a show
      // call.
      EXPECT_EQ(log.Contains(LogLevel::Info, std::string(row.manager) + "ADLoad不支持平台"), *row.show == 0);
    }
}

TEST_F(XM, CallbacksRaiseTheirEventsAndLoadLinesFollowTheBuild) {
  struct Case {
    const char* manager;
    int type;
    std::vector<const char*> callbacks;  // load ok, load error, show, click, skip, complete, close ("" for none)
    const char* showFail;
  };
  const Case cases[] = {
      {"XMBannerADMgr",
       1101,
       {"BannerLoadOk", "BannerLoadError", "BannerShow", "BannerClick", "OnADSkip", "OnADComplete", "BannerClose"},
       "BannerShowFail"},
      {"XMInterstitialADMgr",
       1102,
       {"InterLoadOk", "InterLoadError", "InterShow", "InterClicked", "InterSkipped", "InterVideoComplete",
        "InterClosed"},
       "InterShowFail"},
      {"XMVideoADMgr",
       1103,
       {"RewardAdLoadOk", "RewardAdLoadError", "RewardAdShow", "RewardAdClick", "RewardAdSkipped", "RewardAdReward",
        "RewardAdClosed"},
       "RewardAdShowFail"},
      {"XMNativeADMgr", 1104, {"LoadOk", "LoadError", "AdShow", "AdClick", "", "", ""}, "ADError"},
      {"XMSplashADMgr",
       1105,
       {"", "SplashLoadError", "SplashShow", "SplashClicked", "SplashSkip", "", "SplashClose"},
       ""},
  };
  // Runs parallel to the callbacks of a case: the name at index i is the event that callback i
  // must raise, so both lists have to keep the same order.
  const char* kinds[] = {"LoadOk", "LoadFail", "Show", "Clicked", "Skiped", "Complete", "Close"};
  for (bool development : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.manager) + (development ? " development" : " release"));
      Restart(development);
      IADManager* m = Configure(c.manager);
      ASSERT_NE(m, nullptr);
      // Load failures are raised whatever the flag says.
      ClearReload<XMBannerADMgr, XMInterstitialADMgr, XMVideoADMgr, XMNativeADMgr, XMSplashADMgr>(m);
      engine::LogCapture log;
      std::vector<std::string> expected;
      const std::string t = std::to_string(c.type);
      for (std::size_t i = 0; i < c.callbacks.size(); ++i) {
        if (!*c.callbacks[i]) continue;
        // Just the load error, index 1, carries an argument, and its event passes it on: "LoadFail
        // 1101 -7" for the banner. The close event, index 6, has the fixed message ADVIDEO_CLOSE
        // although its callback brings none.
        Callback(c.manager, c.callbacks[i], i == 1 ? "-7" : "");
        std::string event = std::string(kinds[i]) + " " + t;
        if (i == 1) event += " -7";
        if (i == 6) event += " ADVIDEO_CLOSE";
        expected.push_back(event);
      }
      EXPECT_EQ(TakeEvents(), expected);
      const bool loadOkLine = log.Contains(LogLevel::Info, std::string(c.manager) + "OnADLoadOk");
      // The load line is a development matter except for the native manager, 1104, which writes it
      // in release too. The splash manager has no such callback and so no line.
      EXPECT_EQ(loadOkLine, *c.callbacks[0] && (development || c.type == 1104));
      // The banner reports a failed load at error level, the other managers at info level.
      EXPECT_TRUE(
          log.Contains(c.type == 1101 ? LogLevel::Error : LogLevel::Info, std::string(c.manager) + "LoadFail:-7"));
      // A failed show ends in the log and raises no event. The interstitial and native managers
      // use the same "Reward" wording as the video one.
      if (*c.showFail) {
        Callback(c.manager, c.showFail, "no fill");
        const char* what = c.type == 1101 ? "-XM Banner Show Fail" : "-XM Reward Show Fail";
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(c.manager) + what + "no fill"));
        EXPECT_TRUE(TakeEvents().empty());
      }
    }
}

TEST_F(XM, ABannerRequestLoadsWithTheEmptyIdAndAnswersTrue) {
  ClientStaticConfig::Instance.OrderADBanner = {"XMI"};
  ASSERT_NE(Configure("XMBannerADMgr", R"({"SetPOSID":"p"})"), nullptr);
  // Discards Init and the first load, so the load found below can come just from the policy's
  // request.
  TakeCalls();
  engine::LogCapture log;
  EXPECT_TRUE(AdMgrHelper::ShowAD(1));
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADBanner_XMBanner_Request"}));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call("LoadBannerAd(\"p\")")}));
  // Each cache test writes its line.
  auto* banner = SingletonBehavior<XMBannerADMgr>::Existing();
  // The capture has been open since before ShowAD, so a total of exactly two lines also shows that
  // the policy did not put the cache question to this manager.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(banner->HasCached());
  int lines = 0;
  for (const std::string& line : Lines(log, LogLevel::Info)) lines += line == "XMBannerADMgr Not Support!";
  EXPECT_EQ(lines, 2);
}

TEST_F(XM, ARewardRequestLoadsWhenUncachedAndShowsWhenCachedThoughTheManagerAnswersFalse) {
  ClientStaticConfig::Instance.OrderADReward = {"XMI"};
  ASSERT_NE(Configure("XMVideoADMgr", R"({"SetPOSID":"p"})"), nullptr);
  TakeCalls();
  int grants = 0;
  // Uncached: the policy asks the cache, sends a load and answers false. The grant passed with
  // this refused request is not paid later, as the count below reaches one and no more.
  fake->Answer(kBridge, "hasVideoCache", Result::Ok(false));
  EXPECT_FALSE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call("hasVideoCache()"), Call("LoadReward(\"p\")")}));
  // The empty user id: the budget was refilled by a normal load.
  EXPECT_EQ(SingletonBehavior<XMVideoADMgr>::Existing()->m_WhenLoadFailTimes, 5);

  fake->Answer(kBridge, "hasVideoCache", Result::Ok(true));
  // The policy answers true once it has asked for the show, although the manager's own ADShow
  // returns false.
  EXPECT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call("hasVideoCache()"), Call("ShowRewardAd()")}));
  Callback("XMVideoADMgr", "RewardAdShow");
  Callback("XMVideoADMgr", "RewardAdReward");
  EXPECT_EQ(grants, 1);
  // A network may report the same reward twice; the grant was used up by the first report, so the
  // count stays at one.
  Callback("XMVideoADMgr", "RewardAdReward");
  Callback("XMVideoADMgr", "RewardAdClosed");
  EXPECT_EQ(grants, 1);
  EXPECT_TRUE(listener->_requestQueue.empty());  // no completed flag, no hand-over
}

TEST_F(XM, BridgeFailuresAreLoggedAndAnswerAsDeclined) {
  // Failing the cache call leaves Init and the load intact, so the error can come just from
  // HasCached, which then answers false.
  fake->Fail(kBridge, "hasNativeCache", "dead object");
  engine::LogCapture log;
  IADManager* native = Configure("XMNativeADMgr");
  EXPECT_FALSE(native->HasCached());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "XMNativeADMgr[HasCachedAll] error: dead object"));

  // Calls the texts leave unnamed: the object's name and the failure, at error level.
  Restart(false);
  // Both failures are set before Configure because its first load already meets the first one; the
  // second waits for ADShow.
  fake->Fail(kBridge, "LoadReward", "dead object");
  fake->Fail(kBridge, "ShowRewardAd", "dead object");
  engine::LogCapture callLog;
  IADManager* reward = Configure("XMVideoADMgr");
  EXPECT_FALSE(reward->ADShow());
  EXPECT_TRUE(callLog.Contains(LogLevel::Error, "XMVideoADMgr ADLoad Error: dead object"));
  EXPECT_TRUE(callLog.Contains(LogLevel::Error, "XMVideoADMgr ADShow Error: dead object"));

  Restart(false);
  fake->Fail(kBridge, "Init", "dead object");
  engine::LogCapture initLog;
  // A failed Init is logged but the manager is still made, and its cache question is answered with
  // false.
  IADManager* video = Configure("XMVideoADMgr");
  EXPECT_TRUE(initLog.Contains(LogLevel::Error, "XMADMgr init error: dead object"));
  EXPECT_FALSE(video->HasCached());

  Restart(false);
  // With the class missing, no call is recorded at all, neither Init and the load nor the banner's
  // usual show call.
  fake->MissingClass(kBridge);
  engine::LogCapture missingLog;
  IADManager* banner = Configure("XMBannerADMgr");
  EXPECT_TRUE(missingLog.Contains(LogLevel::Error, "[XMADMgr] init sdk fail."));
  EXPECT_TRUE(missingLog.Contains(LogLevel::Info, "XMBannerADMgrInitSDK Not Support!"));
  EXPECT_FALSE(banner->ADShow());
  EXPECT_TRUE(fake->calls().empty());

  Restart(false);
  // Without an activity the interstitial writes its usual line but sends nothing, neither while
  // being configured nor on the explicit load with the retry id below.
  fake->SetNoActivity();
  engine::LogCapture noActivity;
  IADManager* inter = Configure("XMInterstitialADMgr");
  EXPECT_TRUE(noActivity.Contains(LogLevel::Info, "XMInterstitialADMgrInitSDK Not Support!"));
  inter->ADLoad("UUID", false);
  EXPECT_TRUE(fake->calls().empty());
}
