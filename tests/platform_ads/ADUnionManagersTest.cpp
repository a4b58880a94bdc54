/*
 * Checks the banner, interstitial and video managers of one ad network against a recorded Java
 * bridge. Configure creates a manager, which switches debug, binds and loads through the bridge;
 * Callback then plays the part of the network's answers. The tests compare the bridge calls, the
 * raised events, the analytics and the log, and some go through AdMgrHelper::ShowAD to cover the
 * show policy and the reward. Calls and events gather up in the fixture, so a test takes the ones
 * left from configuring before it checks the next step. Restart gives each row of a table a fresh
 * start as a release or development build.
 */
#include <string>
#include <vector>

#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/NetworkFixture.h"

using adstest::Network;
using android::Result;
using engine::LogLevel;

namespace {

constexpr const char* kBridge = "com.vemb.adunion.AdUnionBridge";

class ADUnion : public Network {};

// What sets one manager apart from the others: its type number in events, its bridge methods and
// its log lines.
struct Row {
  const char* manager;
  int type;
  const char* load;
  const char* show;
  const char* cache;
  const char* loadLog;  // written before each load call
  const char* showLog;  // written by each show
};

// The order matters, as a later test picks the interstitial and the video by the indices 1 and 2.
const Row kRows[] = {
    {"ADUnionBannerADMgr", 503, "adLoadBanner", "adShowBanner", "hasBannerCachedFinished", "ADUnionBannerADMgr loadAd",
     "Adunion adShowBanner"},
    {"ADUnionInterstitialADMgr", 501, "adLoadInterstitialAd", "adShowInterstitialAd", "hasInterstitialCachedFinished",
     "ADUnionInterstitialADMgr loadAd", "Adunion adShowInterstitialAd"},
    {"ADUnionVideoADMgr", 502, "adLoadVideoAd", "adShowVideoAd", "hasVideoAdCachedFinished", "ADUnionVideoADMgr loadAd",
     "ADUnionVideoADMgr loadAd"},
};

// Builds a call text in the form the recording bridge gives it. Strings keep their quotes and
// other values do not: Call("adLoadBanner", "\"77\"") ends in adLoadBanner("77").
std::string Call(const char* method, const std::string& args = "") {
  return std::string(kBridge) + "." + method + "(" + args + ")";
}

}  // namespace

// Runs the three managers in both builds, six rounds in all, through configuring, the cache query
// and a show.
TEST_F(ADUnion, EachManagerSwitchesDebugInEveryBuildBindsWithTwoArgumentsAndLoadsItsUnit) {
  for (bool development : {false, true})
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.manager) + (development ? " development" : " release"));
      Restart(development);
      engine::LogCapture log;
      IADManager* m = Configure(row.manager, R"({"SetAPPKEY":"4321","SetPOSID":"77"})");
      ASSERT_NE(m, nullptr);
      const std::string flag = development ? "true" : "false";
      // The comparison fixes the order as well as the arguments: debug is switched before binding,
      // and the load follows the binding. enableDebug is called in release builds too, with both
      // arguments false.
      EXPECT_EQ(TakeCalls(),
                (std::vector<std::string>{Call("enableDebug", flag + ", " + flag), Call("bind", "<activity>, \"4321\""),
                                          Call(row.load, "\"77\"")}));
      EXPECT_TRUE(log.Contains(LogLevel::Info, row.loadLog));
      EXPECT_FALSE(AnyLineHas(log, "4321"));  // the application id never reaches the log

      fake->Answer(kBridge, row.cache, Result::Ok(true));
      EXPECT_TRUE(m->HasCached());
      // Drops the query that HasCached just made, so that the list below holds nothing but the
      // calls of ADShow.
      TakeCalls();
      EXPECT_TRUE(m->ADShow());
      // A banner is shown without asking the cache, while the other two query it first and show
      // after a true answer.
      const std::vector<std::string> shown = row.type == 503
                                                 ? std::vector<std::string>{Call(row.show)}
                                                 : std::vector<std::string>{Call(row.cache), Call(row.show)};
      EXPECT_EQ(TakeCalls(), shown);
      EXPECT_TRUE(log.Contains(LogLevel::Info, row.showLog));
    }
}

TEST_F(ADUnion, AnUncachedVideoOrInterstitialLoadsForItsOwnUserAndAnswersFalse) {
  // The banner is left out because its show does not depend on the cache.
  for (const Row& row : {kRows[1], kRows[2]}) {
    SCOPED_TRACE(row.manager);
    Restart(false);
    IADManager* m = Configure(row.manager, R"({"SetPOSID":"77"})");
    ASSERT_NE(m, nullptr);
    // Configuring has already loaded once; without this, that load would be mixed up with the one
    // ADShow makes.
    TakeCalls();
    fake->Answer(kBridge, row.cache, Result::Ok(false));
    EXPECT_FALSE(m->ADShow());
    // The show's load is a normal one: it refills the budget and calls the bridge.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call(row.cache), Call(row.load, "\"77\"")}));
  }
  // The user id is "user123", which the bridge's load call does not take; it
  // reaches the desktop network through the stand-in.
  auto* video = SingletonBehavior<ADUnionVideoADMgr>::Existing();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->_userId, "user123");
}

// What each callback raises, and the line a development build writes.
struct Reported {
  const char* manager;
  const char* method;
  const char* arg;
  std::vector<std::string> events;
  const char* devLine;  // "" for none
};

// Each row runs in both builds. The events must be the same in both, and just the log lines may
// differ.
TEST_F(ADUnion, CallbacksRaiseTheirEventsWithFixedMessagesAndDevLinesOnlyInDevelopment) {
  // The callback's argument does not reach the events: "40001 no fill" still raises "LoadFail 503
  // ADVideoLoadFail". The managers also differ from each other: a banner reports LoadOk but no
  // Close, whereas the interstitial and the video report Close but raise nothing when loaded.
  const std::vector<Reported> table = {
      {"ADUnionBannerADMgr", "OnADShow", "", {"Show 503 ADVIDEO_SHOW"}, "from android/ios, OnADShow"},
      {"ADUnionBannerADMgr", "OnADClose", "", {}, "from android/ios, OnADClose"},
      {"ADUnionBannerADMgr", "OnADComplete", "", {"Complete 503 ADVideoComplete"}, "from android/ios, OnADComplete"},
      {"ADUnionBannerADMgr", "OnADLoadFail", "40001 no fill", {"LoadFail 503 ADVideoLoadFail"}, "40001 no fill"},
      {"ADUnionBannerADMgr", "OnADLoadOk", "", {"LoadOk 503 ADVIDEO_LOAD_SUCCESS"}, "from android/ios, OnADLoadOk"},
      {"ADUnionBannerADMgr", "OnADClicked", "", {}, "from android/ios, OnADClicked"},
      {"ADUnionInterstitialADMgr", "AdInterstitialLoaded", "ok", {}, "from android/ios, ADUnion FullADLoadOk:ok"},
      {"ADUnionInterstitialADMgr",
       "AdInterstitialShow",
       "m",
       {"Show 501 ADVIDEO_SHOW"},
       "from android/ios, ADUnion FullADVideoShow"},
      {"ADUnionInterstitialADMgr", "AdInterstitialClick", "m", {}, "from android/ios, ADUnion FullADVideoClicked"},
      {"ADUnionInterstitialADMgr",
       "AdInterstitialComplete",
       "77",
       {"Complete 501 ADVideoComplete"},
       "from android/ios, ADUnion FullADVideoComplete"},
      {"ADUnionInterstitialADMgr",
       "AdInterstitialClosed",
       "",
       {"Close 501 ADVIDEO_CLOSE"},
       "from android/ios, ADUnion FullADVideoClose"},
      {"ADUnionInterstitialADMgr", "AdInterstitialShowFail", "77", {}, ""},
      {"ADUnionInterstitialADMgr", "AdInterstitialLoadFailed", "-1 x", {"LoadFail 501 ADVideoLoadFail"}, ""},
      {"ADUnionVideoADMgr", "AdUnionVideoAdLoaded", "ok", {}, "from android/ios, ADUnion Reward LoadOk Msg:ok"},
      {"ADUnionVideoADMgr",
       "AdUnionVideoAdShow",
       "m",
       {"Show 502 ADVIDEO_SHOW"},
       "from android/ios, ADUnion Reward VideoShow"},
      {"ADUnionVideoADMgr", "AdUnionVideoAdClick", "77", {}, "from android/ios, ADUnion Reward VideoClicked"},
      {"ADUnionVideoADMgr",
       "AdUnionVideoAdComplete",
       "77",
       {"Complete 502 ADVideoComplete"},
       "from android/ios, ADUnion Reward VideoComplete"},
      {"ADUnionVideoADMgr",
       "AdUnionVideoAdClosed",
       "",
       {"Close 502 ADVIDEO_CLOSE"},
       "from android/ios, ADUnion ADVideoClose"},
      {"ADUnionVideoADMgr", "AdUnionVideoAdShowFail", "77", {}, ""},
      {"ADUnionVideoADMgr", "AdUnionVideoAdFailed", "-1 x", {"LoadFail 502 ADVideoLoadFail"}, ""},
  };
  for (bool development : {false, true})
    for (const Reported& c : table) {
      SCOPED_TRACE(std::string(c.manager) + "." + c.method + (development ? " development" : " release"));
      Restart(development);
      ASSERT_NE(Configure(c.manager), nullptr);
      // Discards what configuring may have raised, so the comparison below sees this one callback.
      TakeEvents();
      engine::LogCapture log;
      Callback(c.manager, c.method, c.arg);
      EXPECT_EQ(TakeEvents(), c.events);
      // Rows without a line have no text to look for; the check after this one covers them.
      if (*c.devLine) {
        EXPECT_EQ(log.Contains(c.devLine), development);
      }
      // Looks for the common prefix in any line. It is expected in development when the row's line
      // begins with 'f'; the banner's "40001 no fill" begins with '4', so no prefixed line may
      // appear for it even there.
      EXPECT_EQ(AnyLineHas(log, "from android/ios"), development && *c.devLine && c.devLine[0] == 'f');
    }
}

TEST_F(ADUnion, TheInitResultIsAnErrorLineTheInterstitialWritesInEveryBuild) {
  for (bool development : {false, true}) {
    Restart(development);
    // Both managers are alive together, so the two results carry different numbers, 12 and 13, to
    // tell whose line was written.
    ConfigureAll({"ADUnionInterstitialADMgr", "ADUnionVideoADMgr"});
    engine::LogCapture log;
    Callback("ADUnionInterstitialADMgr", "AdUnionInitResult", "init failed 12");
    Callback("ADUnionVideoADMgr", "AdUnionInitResult", "init failed 13");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "init failed 12"));
    // The video manager writes its result in development builds alone, at the same Error level.
    EXPECT_EQ(log.Contains(LogLevel::Error, "init failed 13"), development);
    EXPECT_TRUE(events.empty());
  }
}

TEST_F(ADUnion, LoadFailuresReachTheRegistryAsAFixedMessageOnlyWhileReloadIsSet) {
  // The reload flag cleared further down is a member of the concrete class, hence the cast from
  // the interface pointer.
  auto* video = static_cast<ADUnionVideoADMgr*>(Configure("ADUnionVideoADMgr", R"({"SetPOSID":"77"})"));
  ASSERT_NE(video, nullptr);
  TakeCalls();
  Callback("ADUnionVideoADMgr", "AdUnionVideoAdFailed", "40001 no fill");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"LoadFail 502 ADVideoLoadFail"}));
  // The retry went out and the analytics carry the fixed message's event.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call("adLoadVideoAd", "\"77\"")}));
  // The event name is built around the manager's ad kind and name, and the network's own text,
  // "40001 no fill", is not part of it.
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADReward_ADUnionVideo_LoadFail"}));
  // With the flag off, the same callback neither raises the event nor sends another load to the
  // bridge.
  video->m_WhenLoadFailIsReload = false;
  Callback("ADUnionVideoADMgr", "AdUnionVideoAdFailed", "40001 no fill");
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ADUnion, ABannerCloseRaisesNothingAndTheInterstitialSendsNoAnalytics) {
  ClientStaticConfig& config = ClientStaticConfig::Instance;
  ConfigureAll({"ADUnionBannerADMgr", "ADUnionInterstitialADMgr"});
  // Both caches answer true so that the shows requested below can go through.
  fake->Answer(kBridge, "hasBannerCachedFinished", Result::Ok(true));
  fake->Answer(kBridge, "hasInterstitialCachedFinished", Result::Ok(true));
  config.OrderADBanner = {"M4399"};
  config.OrderADInterstitial = {"M4399"};
  EXPECT_TRUE(AdMgrHelper::ShowAD(1));
  Callback("ADUnionBannerADMgr", "OnADShow");
  Callback("ADUnionBannerADMgr", "OnADClose");
  // The request and the show are reported, and the close adds nothing to them.
  EXPECT_EQ(AdEvents(),
            (std::vector<std::string>{"ev_ADBanner_ADUnionBanner_Request", "ev_ADBanner_ADUnionBanner_Show"}));
  // Remembers the count before the interstitial appears; it must be unchanged after its show and
  // four of its callbacks.
  const std::size_t sent = AdEvents().size();
  now += 61;
  EXPECT_TRUE(AdMgrHelper::ShowAD(4));
  // Proves that the interstitial really was shown, so the missing analytics are not merely the
  // result of a refused request.
  EXPECT_EQ(fake->CallsOf("adShowInterstitialAd").size(), 1u);
  for (const char* cb :
       {"AdInterstitialShow", "AdInterstitialComplete", "AdInterstitialClosed", "AdInterstitialLoadFailed"})
    Callback("ADUnionInterstitialADMgr", cb, "x");
  EXPECT_EQ(AdEvents().size(), sent);
  // A completed interstitial still hands its type over on close, once.
  EXPECT_EQ(listener->_requestQueue.size(), 1u);
  // This second close finds no new completion before it, so the queue keeps its single entry.
  Callback("ADUnionInterstitialADMgr", "AdInterstitialClosed");
  EXPECT_EQ(listener->_requestQueue.size(), 1u);
}

// Makes one bridge method fail per row and checks the exact log line and level, then the answers
// that depend on that method.
TEST_F(ADUnion, BridgeFailuresAreLoggedWithTheManagersTextsAndAnswerAsDeclined) {
  struct Fault {
    const char* manager;
    const char* method;
    LogLevel level;
    const char* line;
  };
  // The lines differ in spacing and wording between managers, such as "ADUnionBannerADMgrADLoad
  // Error" beside "ADUnionVideoADMgr ADLoad Error", and have to match as written. Load failures
  // are logged as Info, the others as Error.
  const Fault faults[] = {
      {"ADUnionBannerADMgr", "bind", LogLevel::Error, "ADUnionBannerADMgr init error: broken pipe"},
      {"ADUnionInterstitialADMgr", "enableDebug", LogLevel::Error, "ADUnionInterstitialADMgr init error: broken pipe"},
      {"ADUnionVideoADMgr", "bind", LogLevel::Error, "ADUnionVideoADMgr init error: broken pipe"},
      {"ADUnionBannerADMgr", "adLoadBanner", LogLevel::Info, "ADUnionBannerADMgrADLoad Error: broken pipe"},
      {"ADUnionInterstitialADMgr", "adLoadInterstitialAd", LogLevel::Info,
       "ADUnionInterstitialADMgr ADLoad Error: broken pipe"},
      {"ADUnionVideoADMgr", "adLoadVideoAd", LogLevel::Info, "ADUnionVideoADMgr ADLoad Error: broken pipe"},
      {"ADUnionBannerADMgr", "adShowBanner", LogLevel::Error, "ADUnionBannerADMgr ADShow Error:broken pipe"},
      {"ADUnionInterstitialADMgr", "adShowInterstitialAd", LogLevel::Error,
       "ADUnionInterstitialADMgr ADShow Error:broken pipe"},
      {"ADUnionVideoADMgr", "adShowVideoAd", LogLevel::Error, "ADUnionVideoADMgr ADShow Error:broken pipe"},
      {"ADUnionBannerADMgr", "hasBannerCachedFinished", LogLevel::Error,
       "ADUnionBannerADMgr[HasCachedAll] error: broken pipe"},
      {"ADUnionInterstitialADMgr", "hasInterstitialCachedFinished", LogLevel::Error,
       "ADUnionInterstitialADMgr HasCached Error:broken pipe"},
      {"ADUnionVideoADMgr", "hasVideoAdCachedFinished", LogLevel::Error,
       "ADUnionVideoADMgr HasCached Error:broken pipe"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(std::string(f.manager) + "." + f.method);
    Restart(false);
    // Set before Configure, because debug, binding and the first load already run in there. The
    // log capture opens ahead of it for the same reason.
    fake->Fail(kBridge, f.method, "broken pipe");
    // The cache queries that are not under test answer true, so that ADShow gets as far as the
    // show call. The failing method is skipped, since it must not be given an answer.
    for (const char* cache : {"hasBannerCachedFinished", "hasInterstitialCachedFinished", "hasVideoAdCachedFinished"})
      if (std::string(cache) != f.method) fake->Answer(kBridge, cache, Result::Ok(true));
    engine::LogCapture log;
    IADManager* m = Configure(f.manager);
    ASSERT_NE(m, nullptr);
    // Both are called for each row, so that a failing cache query or show method is reached
    // whichever row is running.
    const bool cached = m->HasCached();
    const bool shown = m->ADShow();
    EXPECT_TRUE(log.Contains(f.level, f.line));
    const std::string method = f.method;
    // rfind with position 0 can match just at the start, so this tests for the prefix "has". A
    // failed query counts as not cached. The result of the show is not checked here, as a banner
    // does not ask the cache before showing.
    if (method.rfind("has", 0) == 0) {
      EXPECT_FALSE(cached);
    }
    // Debug is switched before binding, so a failure in either call leaves the manager unbound.
    // Load failures match none of these branches and are checked by their log line alone.
    if (method == "bind" || method == "enableDebug") {
      // Unbound: nothing more reaches the bridge.
      EXPECT_FALSE(shown);
      EXPECT_TRUE(fake->CallsOf("adLoadBanner").empty() && fake->CallsOf("adLoadInterstitialAd").empty() &&
                  fake->CallsOf("adLoadVideoAd").empty());
    } else if (method.rfind("adShow", 0) == 0) {
      EXPECT_FALSE(shown);
    }
  }
}

TEST_F(ADUnion, WithoutTheBridgeClassNothingIsCalledAndEveryAnswerIsFalse) {
  // The class has to be missing before the manager is configured, as that is when it looks the
  // class up. The manager is still created, but it has no bridge to call.
  fake->MissingClass(kBridge);
  engine::LogCapture log;
  IADManager* m = Configure("ADUnionVideoADMgr");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find AdUnionBridge"));
  EXPECT_FALSE(m->HasCached());
  EXPECT_FALSE(m->ADShow());
  // An explicit load is tried as well, and it must return without calling the bridge or failing.
  m->ADLoad("UUID", false);
  EXPECT_TRUE(fake->calls().empty());
  // The failed lookup must not leave a Java handle held.
  EXPECT_EQ(fake->liveHandles(), 0);
}

TEST_F(ADUnion, OutOfOrderAndRepeatedVideoCallbacksHandOverAndGrantOnce) {
  ClientStaticConfig::Instance.OrderADReward = {"M4399"};
  Configure("ADUnionVideoADMgr");
  fake->Answer(kBridge, "hasVideoAdCachedFinished", Result::Ok(true));
  // A close before any completion hands nothing over.
  Callback("ADUnionVideoADMgr", "AdUnionVideoAdClosed");
  EXPECT_TRUE(listener->_requestQueue.empty());
  // Counts how often the reward callback runs. Kind 3 is the rewarded video, and the callback is
  // handed over with the request.
  int grants = 0;
  ASSERT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  // The order is complete, complete, close, close, complete. The repeated pair and the late
  // completion after the closes must not add a second grant or a second entry.
  for (const char* cb : {"AdUnionVideoAdComplete", "AdUnionVideoAdComplete", "AdUnionVideoAdClosed",
                         "AdUnionVideoAdClosed", "AdUnionVideoAdComplete"})
    Callback("ADUnionVideoADMgr", cb, "77");
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(listener->_requestQueue.size(), 1u);
  // The stored progress has to agree with the grants: five callbacks move it from 0 to 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), 1);
}
