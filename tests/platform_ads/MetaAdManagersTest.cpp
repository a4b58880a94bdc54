/*
 * Exercises four managers that share one MetaAd bridge, first by direct calls and then through
 * callbacks and registry documents. A manager from Made stands outside the registry, so its
 * callbacks raise events but cause no reload; one configured by the registry's InitSDK also reacts
 * with loads. The callback tests hand their tables to CheckCallbacks, which plays the cases in
 * both builds, with and without a registry. The last test replaces the recording bridge with the
 * desktop network and plays an ad to its end.
 */
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/ManagerTable.h"

using adstest::Bridged;
using adstest::CallbackCase;
using adstest::kFrame;
using android::Result;

namespace {

constexpr const char* kMeta = "com.vemb.metaad.MetaAdBridge";

class MetaAd : public Bridged {};

std::string Call(const std::string& text) { return std::string(kMeta) + "." + text; }

// The log name is not the class name for two managers: MetaAdFullscreenMgr logs as
// MetaAdVideoADMgr, and MetaAdInterstitialADMgr as MetaAdInterADMgr. Searching a log for either
// class name would miss those lines.
struct Names {
  const char* manager;
  const char* logName;
  const char* load;
  const char* show;
  const char* cache;
};
const std::vector<Names> kManagers = {
    {"MetaAdBannerADMgr", "MetaAdBannerADMgr", "adLoadBannerAd", "adShowBannerAd", "hasBannerAdCachedFinished"},
    {"MetaAdFullscreenMgr", "MetaAdVideoADMgr", "adLoadFullAd", "adShowFullAd", "hasFullAdCachedFinished"},
    {"MetaAdInterstitialADMgr", "MetaAdInterADMgr", "adLoadInterAd", "adShowInterAd", "hasInterAdCachedFinished"},
    {"MetaAdVideoADMgr", "MetaAdVideoADMgr", "adLoadVideoAd", "adShowVideoAd", "hasVideoAdCachedFinished"},
};

}  // namespace

TEST_F(MetaAd, EachManagerBindsAlwaysSwitchesDebugAndShowsOnlyWhatIsCached) {
  for (bool development : {false, true})
    for (const Names& k : kManagers) {
      SCOPED_TRACE(std::string(k.manager) + (development ? " dev" : " release"));
      // Set before the manager is made and bound, because the debug call in the expected list
      // carries this flag.
      engine::Application::SetDevelopmentBuild(development);
      fake->ClearCalls();
      IADManager* m = CreateADManager(k.manager);
      m->SetAPPKEY("app");
      m->SetPOSID("pos");
      m->InitSDK();
      // The user id leaves no trace in the calls: these loads send the position id "pos" alone.
      m->ADLoad("ignored", false);
      // The first show uses up this answer, so the second show below finds nothing cached and
      // takes the loading path.
      fake->AnswerOnce(kMeta, k.cache, Result::Ok(true));
      EXPECT_TRUE(m->ADShow());
      const std::string flag = development ? "true" : "false";
      // The debug call is expected in release builds too, there with (false, false). The show asks
      // for the cache first, so the order is switch, bind, load, question, show.
      EXPECT_EQ(fake->CallTexts(),
                (std::vector<std::string>{Call("enableDebug(" + flag + ", " + flag + ")"),
                                          Call("bind(<activity>, \"app\")"), Call(std::string(k.load) + "(\"pos\")"),
                                          Call(std::string(k.cache) + "()"), Call(std::string(k.show) + "()")}));
      // Nothing cached: a normal load instead, and false.
      fake->ClearCalls();
      EXPECT_FALSE(m->ADShow());
      EXPECT_EQ(fake->CallTexts(),
                (std::vector<std::string>{Call(std::string(k.cache) + "()"), Call(std::string(k.load) + "(\"pos\")")}));
    }
}

TEST_F(MetaAd, AnUncachedVideosShowLoadsWithItsOwnUserIdAndAnswersFalse) {
  auto& video = Made<MetaAdVideoADMgr>();
  EXPECT_EQ(video._userId, "user123");
  // Starting from 1 tells the two kinds of load apart: a normal load sets the budget to 5, while a
  // retry would leave 0.
  video.m_WhenLoadFailTimes = 1;
  engine::LogCapture log;
  EXPECT_FALSE(video.ADShow());
  EXPECT_EQ(video.m_WhenLoadFailTimes, 5);  // a normal load, not a retry
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MetaAdVideoADMgr showAd"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MetaAdVideoADMgr loadAd"));
  EXPECT_EQ(fake->CallsOf("adLoadVideoAd").size(), 1u);
}

TEST_F(MetaAd, FailuresAreLoggedWithTheLogNameAndReadAsDeclined) {
  for (const Names& k : kManagers) {
    SCOPED_TRACE(k.manager);
    ResetForTable();
    fake->Fail(kMeta, "bind", "bad id");
    engine::LogCapture log;
    IADManager* unbound = CreateADManager(k.manager);
    unbound->InitSDK();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(k.logName) + " init error: bad id"));
    // Drops what InitSDK sent, so the empty record below proves that the load, the show and the
    // cache question all stop short of the bridge when the bind has failed.
    fake->ClearCalls();
    unbound->ADLoad("UUID", false);
    EXPECT_FALSE(unbound->ADShow());
    EXPECT_FALSE(unbound->HasCached());
    EXPECT_TRUE(fake->calls().empty());

    // The failed bind was set on the previous fake, so a reset is needed before a manager can bind
    // normally. The log capture stays the same for both halves.
    ResetForTable();
    IADManager* m = CreateADManager(k.manager);
    m->InitSDK();
    // These failures are set after InitSDK, because a manager has to be bound before it sends any
    // of the three calls.
    fake->Fail(kMeta, k.load, "boom");
    fake->Fail(kMeta, k.show, "boom");
    fake->Fail(kMeta, k.cache, "boom");
    m->ADLoad("UUID", false);
    EXPECT_FALSE(m->HasCached());
    // The show asks for the cache first. If that question still failed, the show method would not
    // be reached and its own error line could not appear.
    fake->Answer(kMeta, k.cache, Result::Ok(true));
    EXPECT_FALSE(m->ADShow());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, std::string(k.logName) + " ADLoad Error: boom"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(k.logName) + " HasCached Error:boom"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(k.logName) + " ADShow Error:boom"));
  }
  engine::LogCapture log;
  fake->MissingClass(kMeta);
  CreateADManager("MetaAdVideoADMgr")->InitSDK();
  // This line names the bridge and not the manager, so it does not tell which manager was
  // starting.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find MetaAdBridge"));
}

TEST_F(MetaAd, TheFullScreenManagerSaysWhenItIsReady) {
  // The capture has to start before Made, which runs InitSDK and so writes the line. The text
  // carries the video manager's name although the full-screen manager writes it.
  engine::LogCapture log;
  Made<MetaAdFullscreenMgr>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MetaAdVideoADMgr Init"));
}

TEST_F(MetaAd, TheFallBackApplicationIdComesFromTheSettings) {
  EXPECT_EQ(Made<MetaAdInterstitialADMgr>("").AppKey, "");  // shipped without one
  ResetForTable();
  ASSERT_TRUE(Settings::Apply("ads.MetaAdVideoADMgr.AppKey=4711"));
  // Made is avoided here because it calls SetAPPKEY, which would replace the fall-back id under
  // test. The setting is applied first, so it is in place when the manager is made.
  auto* m = engine::GameObject::Create("MetaAdVideoADMgr")->AddComponent<MetaAdVideoADMgr>();
  m->InitSDK();
  EXPECT_EQ(fake->CallsOf("bind").at(0).Text(), Call("bind(<activity>, \"4711\")"));
  // The document's value wins.
  registry->InitSDK(R"({"MetaAdVideoADMgr":{"SetAPPKEY":"9"}})");
  // Configuring the same manager again sends another bind, so at(0) above reads the first one and
  // back() the latest.
  EXPECT_EQ(fake->CallsOf("bind").back().Text(), Call("bind(<activity>, \"9\")"));
}

// A click raises no event, and a failed show is raised as LoadFail with the callback's text: "9
// no" gives "LoadFail 803 9 no". An empty debug text in a row means that no line is looked for,
// not that none is written.
TEST_F(MetaAd, TheBannerAndInterstitialCallbacks) {
  const std::string from = "from android/ios, ";
  auto& banner = Made<MetaAdBannerADMgr>();
  CheckCallbacks(banner, std::vector<CallbackCase>{
                             {"MetaAdBannerAdShow", "m", {"Show 803 ADVIDEO_SHOW"}, from + "MetaAd Banner VideoShow"},
                             {"MetaAdBannerAdClick", "p", {}, from + "MetaAd Banner Clicked"},
                             {"MetaAdBannerAdClosed", "", {"Close 803 ADVIDEO_CLOSE"}, from + "MetaAd BannerAdClosed"},
                             {"MetaAdBannerAdShowFail", "9 no", {"LoadFail 803 9 no"}, ""},
                         });
  // CheckCallbacks destroys the registry for its second half, so the next table needs a new one
  // before events can be seen again.
  ResetForTable();
  auto& inter = Made<MetaAdInterstitialADMgr>();
  CheckCallbacks(inter, std::vector<CallbackCase>{
                            {"MetaAdInterAdShow", "", {"Show 801 ADVIDEO_SHOW"}, from + "MetaAd inter VideoShow"},
                            {"MetaAdInterAdClick", "", {}, from + "MetaAd Inter Clicked"},
                            {"MetaAdInterAdClosed", "", {"Close 801 ADVIDEO_CLOSE"}, from + "MetaAd InterAdClosed"},
                            {"MetaAdInterAdShowFail", "3 x", {"LoadFail 801 3 x"}, ""},
                        });
}

// Both managers receive their completion as MetaAdVideoAdComplete, but their skip texts differ:
// ADVIDEO_SKIP for 804 and ADVideoSkip for 802. The completed flag is cleared before each case, so
// the true in a completion row comes from that callback alone.
TEST_F(MetaAd, TheVideoCallbacks) {
  const std::string from = "from android/ios, ";
  auto& full = Made<MetaAdFullscreenMgr>();
  CheckCallbacks(
      full,
      std::vector<CallbackCase>{
          {"MetaFullAdInitResult", "init failed", {}, "init failed"},
          {"MetaAdFullAdLoaded", "ok", {}, from + "MetaAd Reward LoadOk Msg:ok"},
          {"MetaAdFullAdShow", "", {"Show 804 ADVIDEO_SHOW"}, from + "MetaAd Reward VideoShow"},
          {"MetaAdFullAdClick", "", {}, from + "MetaAd Reward VideoClicked"},
          {"MetaAdVideoAdComplete", "p", {"Complete 804 ADVideoComplete"}, from + "MetaAd Reward VideoComplete", true},
          {"MetaAdFullAdClosed", "", {"Close 804 ADVIDEO_CLOSE"}, from + "MetaAd FullAdClosed"},
          {"MetaAdFullAdSkip", "", {"Skip 804 ADVIDEO_SKIP"}, ""},
          {"MetaAdFullAdFailed", "2 y", {"LoadFail 804 2 y"}, ""},
      });
  ResetForTable();
  auto& video = Made<MetaAdVideoADMgr>();
  CheckCallbacks(
      video,
      std::vector<CallbackCase>{
          {"MetaAdInitResult", "no id", {}, "no id"},
          {"MetaAdVideoAdLoaded", "", {}, from + "MetaAd Reward LoadOk Msg:"},
          {"MetaAdVideoAdShow", "", {"Show 802 ADVIDEO_SHOW"}, from + "MetaAd Reward VideoShow"},
          {"MetaAdVideoAdClick", "", {}, from + "MetaAd Reward VideoClicked"},
          {"MetaAdVideoAdComplete", "", {"Complete 802 ADVideoComplete"}, from + "MetaAd Reward VideoComplete", true},
          {"MetaAdVideoAdClosed", "", {"Close 802 ADVIDEO_CLOSE"}, from + "MetaAd ADVideoClose"},
          {"MetaAdVideoAdSkiped", "", {"Skip 802 ADVideoSkip"}, ""},
          {"MetaAdVideoAdFailed", "1 z", {"LoadFail 802 1 z"}, ""},
      });
}

// Shows go out while the close count is 0 to 4. The fifth close makes it 5, and the next show is
// refused without a cache question, although the bridge would still answer true. A load does not
// bring the count down.
TEST_F(MetaAd, TheBannerRefusesForGoodAfterFiveCloses) {
  auto& banner = Made<MetaAdBannerADMgr>();
  fake->Answer(kMeta, "hasBannerAdCachedFinished", Result::Ok(true));
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(banner.ADShow()) << i;
    Callback("MetaAdBannerADMgr", "MetaAdBannerAdClosed");
  }
  EXPECT_EQ(banner.closeCount, 5);
  fake->ClearCalls();
  EXPECT_FALSE(banner.ADShow());
  banner.ADLoad("UUID", false);  // a load still goes out
  EXPECT_FALSE(banner.ADShow());
  EXPECT_EQ(fake->CallTexts(), (std::vector<std::string>{Call("adLoadBannerAd(\"pos\")")}));
}

TEST_F(MetaAd, AFailedInterstitialShowRetriesTheLoadAndReportsLoadFail) {
  // The manager is configured through the registry because the retry depends on it; one from Made
  // would raise the event and send no load. The "i" in the expected call is the position id given
  // here.
  registry->InitSDK(R"({"MetaAdInterstitialADMgr":{"SetPOSID":"i"}})");
  fake->ClearCalls();
  Callback("MetaAdInterstitialADMgr", "MetaAdInterAdShowFail", "1001 show failed");
  EXPECT_EQ(fake->CallTexts(), (std::vector<std::string>{Call("adLoadInterAd(\"i\")")}));
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADInter_MetaAdInter_LoadFail"}));
}

TEST_F(MetaAd, ASkippedVideoRaisesOnlyTheSkip) {
  registry->InitSDK(R"({"MetaAdFullscreenMgr":{},"MetaAdVideoADMgr":{}})");
  // This token leads ShowAD to the video manager, whose cache is made to answer true, so a grant
  // is waiting when the skips arrive.
  ClientStaticConfig::Instance.OrderADReward = {"M233"};
  fake->Answer(kMeta, "hasVideoAdCachedFinished", Result::Ok(true));
  int grants = 0;
  ASSERT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  // The skip comes before the close, so each close ends an ad that was not completed. The same
  // grant waits through both passes, and a payment by either manager would raise the count above
  // 0.
  for (const auto& [object, skip, close] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"MetaAdVideoADMgr", "MetaAdVideoAdSkiped", "MetaAdVideoAdClosed"},
           {"MetaAdFullscreenMgr", "MetaAdFullAdSkip", "MetaAdFullAdClosed"}}) {
    SCOPED_TRACE(object);
    fake->ClearCalls();
    raised.clear();
    Callback(object, skip);
    Callback(object, close);
    ASSERT_EQ(raised.size(), 2u);
    // Searching backwards from position 0 can match at the start alone, so this tests the prefix
    // and leaves the type and text open.
    EXPECT_EQ(raised[0].rfind("Skip ", 0), 0u);
    EXPECT_EQ(raised[1].rfind("Close ", 0), 0u);
    EXPECT_TRUE(fake->calls().empty());  // no reload
  }
  EXPECT_EQ(grants, 0);
  EXPECT_TRUE(listener->_requestQueue.empty());
}

namespace {
// The fake is null in this fixture, so results are read from grants, events and stored progress,
// not from call lists.
class MetaAdDesktop : public adstest::OnDesktop {};
}  // namespace

TEST_F(MetaAdDesktop, ARewardedVideoOnTheStandInPaysOnceAndASkipPaysNothing) {
  for (const char* ending : {"watch", "skip"}) {
    SCOPED_TRACE(ending);
    // The watch pass runs first and leaves a stored progress of 1; the skip pass can expect 0
    // because the reset clears it.
    ResetForTable();
    ClientStaticConfig::Instance.OrderADReward = {"M233"};
    DesktopAdNetwork::ScriptShows(EADSDKType::MetaAdVideo, {ending});
    registry->InitSDK(R"({"MetaAdVideoADMgr":{"SetAPPKEY":"desktop","SetPOSID":"v"}})");
    // The load started by InitSDK needs this time to finish, or ShowAD would find no cached video
    // and the assertion would stop the test.
    Step(0.6f);
    int grants = 0;
    ASSERT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
    CloseAdPage();
    // Gives callbacks still on their way after the page has gone time to arrive before the grants
    // are counted.
    Step(1.0f);
    const bool watched = std::string(ending) == "watch";
    EXPECT_EQ(grants, watched ? 1 : 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), watched ? 1 : 0);
    // The watch pass must raise no skip and the skip pass exactly one, so a doubled event fails as
    // well as a lost one.
    EXPECT_EQ(Count(raised, "Skip 802 ADVideoSkip"), watched ? 0 : 1);
  }
}
