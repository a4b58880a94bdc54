/*
 * Drives three ad managers that share one Android bridge class, with a recording fake in the
 * bridge's place. The tests configure a manager from a JSON entry, call its load and show methods,
 * post bridge callbacks by object name, and compare the calls, raised events and log lines. A load
 * sends nothing to this bridge, and the show call does both jobs. Taking the recorded calls also
 * empties the record, so the place of each take decides what a comparison covers.
 */
#include <string>
#include <vector>

#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/NetworkFixture.h"

using adstest::Network;
using android::Result;
using engine::LogLevel;

namespace {

constexpr const char* kBridge = "com.vemb.kssdk.KSADBridge";

class KS : public Network {};

// The category is a prefix that the event's name completes, as in ev_ADReward_KSReward_ plus Skip.
// ClearReload further down lists the manager classes by hand, so a new row has to be matched
// there.
struct Row {
  const char* manager;
  int type;
  int kind;  // the policy's ad kind that reaches it
  const char* loadAndShow;
  const char* category;
};

const Row kRows[] = {
    {"KSFullScreenADMgr", 903, 2, "LoadFullScreen", "ev_ADFullScreen_KSFullScreen_"},
    {"KSInterstitialADMgr", 902, 4, "LoadInterAd", "ev_ADInter_KSInterstitial_"},
    {"KSRewardADMgr", 901, 3, "LoadRewardAd", "ev_ADReward_KSReward_"},
};

std::string Call(const std::string& methodAndArgs) { return std::string(kBridge) + "." + methodAndArgs; }

}  // namespace

TEST_F(KS, LoadsOnlyKeepTheBudgetAndAShowLoadsAndShowsInOneCall) {
  for (bool development : {false, true})
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.manager) + (development ? " development" : " release"));
      Restart(development);
      engine::LogCapture log;
      IADManager* m = Configure(row.manager, R"({"SetAPPKEY":"ks-app","SetPOSID":"9"})");
      ASSERT_NE(m, nullptr);
      std::vector<std::string> init;
      // The debug switch is sent ahead of the bind, and a release build leaves it out, so the
      // expected list is built in that order.
      if (development) init.push_back(Call("enableDebug(true, true)"));
      init.push_back(Call("bind(<activity>, \"ks-app\")"));
      EXPECT_EQ(TakeCalls(), init);  // the first load made no call
      // Reloads and retries make none either; a retry still spends the budget.
      m->ADLoad("UUID", false);
      // The normal load before it sets the budget to 5. This retry logs the value it finds and
      // then lowers it by one, hence Times:5 and not Times:4.
      m->ADLoad("UUID", true);
      EXPECT_TRUE(TakeCalls().empty());
      EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("ADLoad Times:5 Name:") + row.manager));
      EXPECT_FALSE(AnyLineHas(log, "ks-app"));

      EXPECT_TRUE(m->ADShow());
      EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call(std::string(row.loadAndShow) + "(\"9\")")}));
      // The show above went out without a cache question; the answer set here serves the separate
      // HasCached call.
      fake->Answer(kBridge, "hasCachedFinished", Result::Ok(true));
      EXPECT_TRUE(m->HasCached());
    }
}

TEST_F(KS, ARewardRequestShowsAtOnceAndGrantsOnlyOnCompletion) {
  ClientStaticConfig::Instance.OrderADReward = {"KS"};
  ASSERT_NE(Configure("KSRewardADMgr", R"({"SetPOSID":"9"})"), nullptr);
  // Drops the bind call, so that the next take holds just what ShowAD caused.
  TakeCalls();
  int grants = 0;
  EXPECT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  // No cache test: straight to the load-and-show call.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call("LoadRewardAd(\"9\")")}));
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADReward_KSReward_Request"}));
  Callback("KSRewardADMgr", "OnADShow");
  EXPECT_EQ(grants, 0);
  Callback("KSRewardADMgr", "OnADComplete");
  EXPECT_EQ(grants, 1);
  // The first completion used up the waiting grant, so a repeated completion and the close that
  // follows must leave the count at 1.
  Callback("KSRewardADMgr", "OnADComplete");
  Callback("KSRewardADMgr", "OnADClose");
  EXPECT_EQ(grants, 1);
  EXPECT_TRUE(listener->_requestQueue.empty());
  // The reload after the completion kept to the budget: still no call.
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(KS, EveryCallbackRaisesItsEventWithTheManagersType) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.manager);
    Restart(true);
    IADManager* m = Configure(row.manager);
    ClearReload<KSFullScreenADMgr, KSInterstitialADMgr, KSRewardADMgr>(m);
    engine::LogCapture log;
    const std::string t = std::to_string(row.type);
    // The order matters because the events are compared as one ordered list. The failure is posted
    // apart from the six others since it carries a text that its event has to pass on.
    for (const char* cb : {"OnADLoadOk", "OnADShow", "OnADClicked", "OnADSkip", "OnADComplete", "OnADClose"})
      Callback(row.manager, cb);
    Callback(row.manager, "OnADLoadFail", "40003");
    // For the reward row, OnADSkip becomes "Skiped 901" and the failure becomes "LoadFail 901
    // 40003". The close is the one event with a fixed text of its own.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"LoadOk " + t, "Show " + t, "Clicked " + t, "Skiped " + t, "Complete " + t,
                                        "Close " + t + " ADVIDEO_CLOSE", "LoadFail " + t + " 40003"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string(row.manager) + "OnADLoadOk"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string(row.manager) + "LoadFail:40003"));
    // The retry the failure caused spent the budget and logged it.
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("ADLoad Times:5 Name:") + row.manager));
    const std::string category = row.category;
    // Expecting exactly 1 catches a callback that reports twice, while other event names stay
    // unchecked.
    EXPECT_EQ(Count(AdEvents(), category + "LoadFail"), 1);
    EXPECT_EQ(Count(AdEvents(), category + "Skip"), 1);
  }
  // An absent argument reads as the empty text, passed on as it is.
  Restart(false);
  Configure("KSInterstitialADMgr");
  Callback("KSInterstitialADMgr", "OnADLoadFail");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"LoadFail 902"}));
  // A release build writes neither line.
  Restart(false);
  Configure("KSRewardADMgr");
  engine::LogCapture log;
  Callback("KSRewardADMgr", "OnADLoadOk");
  Callback("KSRewardADMgr", "OnADLoadFail", "40003");
  EXPECT_FALSE(log.Contains("KSRewardADMgrOnADLoadOk"));
  EXPECT_FALSE(log.Contains("KSRewardADMgrLoadFail:"));
}

TEST_F(KS, BridgeFailuresAreLoggedWithTheKsTextsAndAnswerAsDeclined) {
  // Both failures can be set ahead of Configure because the first load does not touch the bridge.
  fake->Fail(kBridge, "LoadRewardAd", "no activity");
  fake->Fail(kBridge, "hasCachedFinished", "no activity");
  engine::LogCapture log;
  IADManager* m = Configure("KSRewardADMgr");
  EXPECT_FALSE(m->ADShow());
  // The show runs through LoadRewardAd, so its failure is logged as a load error at Info, while a
  // failed cache question is logged at Error.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "KSRewardADMgrADLoad Error: no activity"));
  EXPECT_FALSE(m->HasCached());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "KSRewardADMgr[HasCachedAll] error: no activity"));

  Restart(false);
  fake->Fail(kBridge, "bind", "no activity");
  engine::LogCapture bindLog;
  m = Configure("KSInterstitialADMgr");
  EXPECT_TRUE(bindLog.Contains(LogLevel::Warning, "[KSADMgr] init sdk fail: no activity"));
  // A manager whose bind failed still exists and can be called; its show answers false.
  EXPECT_FALSE(m->ADShow());

  Restart(false);
  fake->MissingClass(kBridge);
  engine::LogCapture missingLog;
  m = Configure("KSFullScreenADMgr");
  EXPECT_TRUE(missingLog.Contains(LogLevel::Error, "[KSADMgr] init sdk fail."));
  EXPECT_FALSE(m->ADShow());
  // With the bridge class missing, neither the bind nor the show leaves a call in the record.
  EXPECT_TRUE(fake->calls().empty());
}
