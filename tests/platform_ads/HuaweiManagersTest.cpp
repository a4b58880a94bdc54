/*
 * Checks the four Huawei managers against a recording bridge, with one table row per manager for
 * its ad type, its bind argument and its bridge methods. The table tests run each row in a release
 * and a development build, restarting first so that no calls or events carry over. Configure
 * creates the manager from a small document and already makes its bind and load calls. TakeCalls
 * and TakeEvents hand over what has been recorded and empty it, so each comparison covers only the
 * steps since the last one. The later tests go through AdMgrHelper for grants and analytics
 * events, and end with failing bridge calls.
 */
#include <string>
#include <vector>

#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/NetworkFixture.h"

using adstest::Network;
using android::Result;
using engine::LogLevel;

namespace {

constexpr const char* kBridge = "com.vemb.hwad.HuaweiADBridge";

class Huawei : public Network {};

// The type is the number that appears in the raised events; the three method names are those on
// the shared bridge class.
struct Row {
  const char* manager;
  int type;
  const char* third;  // the third "bind" argument
  const char* load;
  const char* show;
  const char* cache;
};

// The method names follow no common pattern, for example showInter beside hasInterstitialCache, so
// they are listed and not built from the manager's name.
const Row kRows[] = {
    {"HuaweiBannerADMgr", 1001, "true", "loadBanner", "showBanner", "hasBannerCache"},
    {"HuaweiInterstitialADMgr", 1002, "true", "loadInterAd", "showInter", "hasInterstitialCache"},
    {"HuaweiRewardADMgr", 1003, "false", "loadRewardAd", "showReward", "hasVideoCache"},
    {"HuaweiSplashADMgr", 1004, "false", "loadSplashAd", "showSplash", "hasSplashCache"},
};

// Without args the brackets stay empty: Call("showSplash") ends in ".showSplash()".
std::string Call(const char* method, const std::string& args = "") {
  return std::string(kBridge) + "." + method + "(" + args + ")";
}

}  // namespace

TEST_F(Huawei, EachManagerBindsWithItsThirdArgumentAndMakesItsOwnCalls) {
  for (bool development : {false, true})
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.manager) + (development ? " development" : " release"));
      Restart(development);
      engine::LogCapture log;
      IADManager* m = Configure(row.manager, R"({"SetAPPKEY":"k3y9x0q2w7","SetPOSID":"u5"})");
      ASSERT_NE(m, nullptr);
      std::vector<std::string> init;
      // Only a development build calls enableDebug, and it does so before the bind. A release
      // build starts with the bind itself.
      if (development) init.push_back(Call("enableDebug", "true, true"));
      init.push_back(Call("bind", std::string("<activity>, \"k3y9x0q2w7\", ") + row.third));
      init.push_back(Call(row.load, "\"u5\""));
      EXPECT_EQ(TakeCalls(), init);
      // The key must stay out of the log in development builds too, where more is logged.
      EXPECT_FALSE(AnyLineHas(log, "k3y9x0q2w7"));

      // This answer stays in force, so a second cache test inside ADShow would succeed unnoticed
      // by its result; only the list of calls would show it.
      fake->Answer(kBridge, row.cache, Result::Ok(true));
      EXPECT_TRUE(m->HasCached());
      EXPECT_TRUE(m->ADShow());
      // No cache test of its own in the show.
      EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call(row.cache), Call(row.show)}));
    }
}

TEST_F(Huawei, CallbacksRaiseTheirEventsAndLoadFailuresAreRaisedWhateverTheReloadFlag) {
  for (bool development : {false, true})
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.manager) + (development ? " development" : " release"));
      Restart(development);
      auto* m = Configure(row.manager);
      ASSERT_NE(m, nullptr);
      // Cleared, and the failure is still raised.
      ClearReload<HuaweiBannerADMgr, HuaweiInterstitialADMgr, HuaweiRewardADMgr, HuaweiSplashADMgr>(m);
      const std::string t = std::to_string(row.type);
      const bool reward = row.type == 1003;
      engine::LogCapture log;
      // All four managers get the same six messages. What differs is which of them they have a
      // method for.
      Callback(row.manager, "LoadOk");
      Callback(row.manager, "LoadFail", "-3");
      Callback(row.manager, "OnShow");
      Callback(row.manager, "OnClick");
      Callback(row.manager, "OnComplete");
      Callback(row.manager, "OnClose");
      // The "-3" of the failure goes to the log only; the event carries a fixed text.
      std::vector<std::string> expected = {"LoadOk " + t + " huaweiAD load ok",
                                           "LoadFail " + t + " huaweiAD load Fail"};
      // Show, click and completion raise events for the rewarded video alone. They stand between
      // the load results and the close because the comparison covers the order too.
      if (reward) {
        expected.push_back("Show 1003 huaweiADShow");
        expected.push_back("Clicked 1003 huaweiADClick");
        expected.push_back("Complete 1003 huaweiADComplete");
      }
      expected.push_back("Close " + t + " huaweiADClose");
      EXPECT_EQ(TakeEvents(), expected);
      // The success line is written in development builds only, so the expected result is the
      // build flag itself.
      EXPECT_EQ(log.Contains(LogLevel::Info, std::string(row.manager) + "load OK"), development);
      // The splash manager writes an ASCII colon and the other three a full-width one. They are
      // different characters, so a search for one does not find the other, and the check further
      // down relies on that.
      const char* colon = row.type == 1004 ? "load Fail:" : "load Fail：";
      // Written in every build; the object's name stands for its text form.
      EXPECT_TRUE(log.Contains(LogLevel::Info, std::string(row.manager) + colon + "-3"));
      if (row.type != 1004) {
        EXPECT_FALSE(log.Contains("load Fail:"));
      }
      // The three without show or completion drop those messages.
      EXPECT_EQ(log.Contains(LogLevel::Warning, "no component of '" + std::string(row.manager) + "' has that method"),
                !reward);
    }
}

TEST_F(Huawei, ARewardCompletionGrantsAndReloadsAndItsCloseHandsNothingOver) {
  ClientStaticConfig::Instance.OrderADReward = {"HUAWEI"};
  ASSERT_NE(Configure("HuaweiRewardADMgr", R"({"SetPOSID":"u5"})"), nullptr);
  fake->Answer(kBridge, "hasVideoCache", Result::Ok(true));
  int grants = 0;
  EXPECT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  // Drops the calls made so far, so that the reload stands alone in the next comparison.
  TakeCalls();
  Callback("HuaweiRewardADMgr", "OnShow");
  Callback("HuaweiRewardADMgr", "OnComplete");
  // The grant comes with the completion, before any close has arrived.
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call("loadRewardAd", "\"u5\"")}));
  Callback("HuaweiRewardADMgr", "OnComplete");  // reported twice: no second grant
  Callback("HuaweiRewardADMgr", "OnClose");
  EXPECT_EQ(grants, 1);
  EXPECT_TRUE(listener->_requestQueue.empty());
  // The repeated completion still sends its event, so Complete is listed twice although only one
  // grant was given.
  EXPECT_EQ(AdEvents(),
            (std::vector<std::string>{"ev_ADReward_HuaWeiReward_Request", "ev_ADReward_HuaWeiReward_Show",
                                      "ev_ADReward_HuaWeiReward_Complete", "ev_ADReward_HuaWeiReward_Complete",
                                      "ev_ADReward_HuaWeiReward_Close"}));
}

TEST_F(Huawei, BannerAndInterstitialShowsSendNoShowEvent) {
  // This must be a reference: the orders set below have to land in the shared Instance, which a
  // copy would leave unchanged.
  ClientStaticConfig& config = ClientStaticConfig::Instance;
  ConfigureAll({"HuaweiBannerADMgr", "HuaweiInterstitialADMgr"});
  fake->Answer(kBridge, "hasBannerCache", Result::Ok(true));
  fake->Answer(kBridge, "hasInterstitialCache", Result::Ok(true));
  config.OrderADBanner = {"HUAWEI"};
  config.OrderADInterstitial = {"HUAWEI"};
  now += 61;
  EXPECT_TRUE(AdMgrHelper::ShowAD(1));
  EXPECT_TRUE(AdMgrHelper::ShowAD(4));
  // Neither manager has an OnShow method, so both messages are dropped and no Show appears in the
  // list. The interstitial's close does get through.
  Callback("HuaweiBannerADMgr", "OnShow");
  Callback("HuaweiInterstitialADMgr", "OnShow");
  Callback("HuaweiInterstitialADMgr", "OnClose");
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADBanner_HuaWeiBanner_Request", "ev_ADInter_HuaWeiInter_Request",
                                                  "ev_ADInter_HuaWeiInter_Close"}));
}

TEST_F(Huawei, BridgeFailuresAreLoggedWithTheManagersTextsAndAnswerAsDeclined) {
  struct Fault {
    const char* method;
    LogLevel level;
    const char* line;
  };
  // One failing method per case. As with the GDT managers, a failed load is logged as Info and the
  // rest as Error, and the uneven spacing is part of the texts.
  const Fault faults[] = {
      {"bind", LogLevel::Error, "HuaweiSplashADMgr init error: gone"},
      {"loadSplashAd", LogLevel::Info, "HuaweiSplashADMgrADLoad Error: gone"},
      {"showSplash", LogLevel::Error, "HuaweiSplashADMgr ADShow Error:gone"},
      {"hasSplashCache", LogLevel::Error, "HuaweiSplashADMgr[HasCachedAll] error: gone"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.method);
    Restart(false);
    // Has to be set before Configure, which already runs the bind and the load.
    fake->Fail(kBridge, f.method, "gone");
    engine::LogCapture log;
    IADManager* m = Configure("HuaweiSplashADMgr");
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->HasCached());
    if (std::string(f.method) != "hasSplashCache") {
      const bool bound = std::string(f.method) != "bind";
      // The show is declined when the bind or the show itself failed. A failed load does not stop
      // it: for "loadSplashAd" the expected result is true.
      EXPECT_EQ(m->ADShow(), bound && std::string(f.method) != "showSplash");
    }
    EXPECT_TRUE(log.Contains(f.level, f.line));
  }
  Restart(false);
  // With the class missing there is nothing to call, so the show is declined and the list of calls
  // stays empty.
  fake->MissingClass(kBridge);
  engine::LogCapture log;
  IADManager* m = Configure("HuaweiRewardADMgr");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find HuaWeiBridge"));
  EXPECT_FALSE(m->ADShow());
  EXPECT_TRUE(fake->calls().empty());
}
