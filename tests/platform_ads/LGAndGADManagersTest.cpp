/*
 * Checks two LG managers through a recording bridge, and three GAD managers that send no bridge
 * call. The LG table is run in development and release builds, comparing call texts, raised
 * events, reload counts and log lines. Restart begins a new pass, and answers or failures are set
 * on the fake before the call that consumes them. The last test puts GAD ahead of CSJ in the
 * reward order and checks that the selection stops there.
 */
#include <string>
#include <vector>

#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/NetworkFixture.h"

using adstest::Network;
using android::Result;
using engine::LogLevel;

namespace {

constexpr const char* kBridge = "com.quorvane.lgsdkbridge.LGSdkBridge";

class LGAndGAD : public Network {};

// The load field holds the whole call text with its arguments, while show and cache hold bare
// method names, because those two are keys for the fake's answers.
struct Row {
  const char* manager;
  int type;
  const char* load;  // with the unit "u" and the user "UUID"
  const char* show;
  const char* cache;
  const char* showLog;
};

const Row kRows[] = {
    {"LGRewardADMgr", 201, "loadVideoAd(\"u\", 2, \"2\")", "showVideoAd", "hasVideoCachedFinished",
     "LG Reward ADShow:"},
    {"LGFullscreenADMgr", 202, "loadFullScreenAd(\"u\", 2)", "showFullScreenAd", "hasFullScreenCachedFinished",
     "LG Full ADShow"},
};

std::string Call(const std::string& methodAndArgs) { return std::string(kBridge) + "." + methodAndArgs; }

}  // namespace

TEST_F(LGAndGAD, EachLgManagerBindsWithTheAppNameLoadsWithTwoAndAnswersTheBridge) {
  for (bool development : {false, true})
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.manager) + (development ? " development" : " release"));
      Restart(development);
      engine::LogCapture log;
      IADManager* m = Configure(row.manager, R"({"SetAPPKEY":"TEdDcmVkZW50aWFs","SetPOSID":"u"})");
      ASSERT_NE(m, nullptr);
      std::vector<std::string> init;
      if (development) init.push_back(Call("enableDebug(true, true)"));
      // The key has to reach the bind exactly as configured, followed by the app's name.
      init.push_back(Call("bind(<activity>, \"TEdDcmVkZW50aWFs\", \"Moskarin\")"));
      // Configure already makes the first load, so this call belongs to the start-up list and
      // comes right after the bind.
      init.push_back(Call(row.load));
      EXPECT_EQ(TakeCalls(), init);
      EXPECT_TRUE(log.Contains(LogLevel::Info, std::string(row.manager) + " ADLoad:"));
      EXPECT_FALSE(AnyLineHas(log, "TEdDcmVkZW50aWFs"));

      // Trying false and then true shows that both methods hand back the bridge's answer and not a
      // constant.
      for (bool answer : {false, true}) {
        fake->Answer(kBridge, row.show, Result::Ok(answer));
        fake->Answer(kBridge, row.cache, Result::Ok(answer));
        EXPECT_EQ(m->ADShow(), answer);
        EXPECT_EQ(m->HasCached(), answer);
      }
      // This line is expected in both builds, so it must not be tied to the debug flag.
      EXPECT_TRUE(log.Contains(LogLevel::Info, row.showLog));
    }
}

// Seven callbacks give six events: a click raises none, and a skip is raised as a second Complete.
TEST_F(LGAndGAD, LgCallbacksRaiseTheModelsEventsAndACompletionReloadsButGrantsNothing) {
  for (bool development : {false, true})
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.manager) + (development ? " development" : " release"));
      Restart(development);
      ASSERT_NE(Configure(row.manager, R"({"SetPOSID":"u"})"), nullptr);
      // Without this, the load made by Configure would count as well, and the 3 loads expected
      // below would be 4.
      TakeCalls();
      int grants = 0;
      // An empty reward order gives ShowAD no network to pick, so the grant is still waiting when
      // the LG callbacks arrive.
      ClientStaticConfig::Instance.OrderADReward = {};
      AdMgrHelper::ShowAD(3, [&] { ++grants; });  // a waiting grant, which no LG ad may pay
      engine::LogCapture log;
      const std::string t = std::to_string(row.type);
      // OnADComplete has to come before OnADClose, because the queue check below expects the close
      // of a completed ad.
      for (const char* cb : {"OnADLoadOk", "OnADShow", "OnADClicked", "OnADComplete", "OnADClose", "OnADSkiped"})
        Callback(row.manager, cb);
      // The text "-2 nothing" does not reach the event, which carries the fixed ADVideoLoadFail;
      // it is written to the development log instead.
      Callback(row.manager, "OnADLoadFail", "-2 nothing");
      EXPECT_EQ(TakeEvents(),
                (std::vector<std::string>{"LoadOk " + t + " ADVIDEO_LOAD_SUCCESS", "Show " + t + " ADVIDEO_SHOW",
                                          "Complete " + t + " ADVideoComplete", "Close " + t + " ADVIDEO_CLOSE",
                                          "Complete " + t + " ADVideoComplete", "LoadFail " + t + " ADVideoLoadFail"}));
      EXPECT_EQ(grants, 0);
      EXPECT_TRUE(AdEvents().empty());
      // Completion and skip each reloaded; the failure retried.
      EXPECT_EQ(fake->CallsOf(row.type == 201 ? "loadVideoAd" : "loadFullScreenAd").size(), 3u);
      // The completed close handed the type over.
      EXPECT_EQ(listener->_requestQueue.size(), 1u);
      // Comparing with the flag checks both sides: the line must be there in development and
      // absent in release.
      for (const char* line : {"from android/ios, OnADLoadOk", "from android/ios, OnADShow",
                               "from android/ios, OnADClicked", "from android/ios, OnADSkiped", "-2 nothing"})
        EXPECT_EQ(log.Contains(line), development) << line;
    }
}

// Each block has its own log capture, so a line from an earlier block cannot satisfy a later
// check. A failed bind is a Warning; a failed load, a failed cache question and a missing class
// are Errors.
TEST_F(LGAndGAD, LgFailuresAreLoggedWithTheManagersName) {
  fake->Fail(kBridge, "bind", "lost");
  engine::LogCapture log;
  IADManager* m = Configure("LGRewardADMgr");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LGRewardADMgr init sdk fail: lost"));
  EXPECT_FALSE(m->ADShow());

  Restart(false);
  // Set ahead of Configure, since the first load made there is the call that has to fail.
  fake->Fail(kBridge, "loadVideoAd", "lost");
  engine::LogCapture loadLog;
  Configure("LGRewardADMgr");
  EXPECT_TRUE(loadLog.Contains(LogLevel::Error, "LGRewardADMgr ADLoad Error: lost"));

  Restart(false);
  fake->Fail(kBridge, "hasFullScreenCachedFinished", "lost");
  fake->Fail(kBridge, "showFullScreenAd", "lost");
  engine::LogCapture cacheLog;
  m = Configure("LGFullscreenADMgr");
  EXPECT_FALSE(m->HasCached());
  EXPECT_TRUE(cacheLog.Contains(LogLevel::Error, "LGFullscreenADMgr[HasCachedAll] error: lost"));
  EXPECT_FALSE(m->ADShow());

  Restart(false);
  fake->MissingClass(kBridge);
  engine::LogCapture missingLog;
  m = Configure("LGFullscreenADMgr");
  EXPECT_TRUE(missingLog.Contains(LogLevel::Error, "LGFullscreenADMgr init sdk fail."));
  EXPECT_FALSE(m->ADShow());
  EXPECT_TRUE(fake->calls().empty());
}

TEST_F(LGAndGAD, GadManagersCostNoBridgeCallAndAGadTokenEndsTheWalk) {
  engine::LogCapture log;
  const char* entry = R"({"SetAPPKEY":"1234","SetPOSID":"5"})";
  // The CSJ entry gives the walk a later candidate that could succeed.
  registry->InitSDK(std::string("{\"GADBanner\":") + entry + ",\"GADInterstitial\":" + entry +
                    ",\"GADReward\":" + entry + ",\"CSJRewardADMgr\":{}}");
  // Registered and loaded at no cost; the CSJ manager's lookups are its own.
  for (const char* gad : {"GADBanner", "GADInterstitial", "GADReward"}) {
    IADManager* m = RegisteredAs(gad);
    ASSERT_NE(m, nullptr) << gad;
    EXPECT_FALSE(m->HasCached());
    EXPECT_FALSE(m->ADShow());
  }
  // A GAD manager that looked up a bridge class of its own would show here as another class name.
  for (const std::string& lookup : fake->lookups()) EXPECT_EQ(lookup, "com.vemb.csjsdk.CSJAdBridge");
  for (const auto& call : fake->calls()) EXPECT_EQ(call.target, "com.vemb.csjsdk.CSJAdBridge");
  ClientStaticConfig::Instance.OrderADReward = {"GAD", "CSJ"};
  // Drops the calls CSJ made while starting, so a call recorded after ShowAD would mean the walk
  // had gone past GAD.
  fake->ClearCalls();
  fake->Answer("com.vemb.csjsdk.CSJAdBridge", "hasCachedFinished", Result::Ok(true));
  int grants = 0;
  EXPECT_FALSE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  // The walk ended at GAD: the cached CSJ ad was not asked for.
  EXPECT_TRUE(fake->calls().empty());
  EXPECT_TRUE(AdEvents().empty());
  // The load request changed only the GAD manager's budget.
  EXPECT_EQ(SingletonBehavior<GADReward>::Existing()->m_WhenLoadFailTimes, 5);
  EXPECT_FALSE(AnyLineHas(log, "1234"));
}
