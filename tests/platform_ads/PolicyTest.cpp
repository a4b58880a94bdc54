#include <string>
#include <vector>

#include "engine/core/MessageQueue.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "platform/ads/managers/ADManagers.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/AdsFixture.h"

using adstest::Ads;

namespace {

class Policy : public Ads {
 protected:
  // The document's managers, each with its first ad loaded.
  void Configure(const std::string& document) {
    registry->InitSDK(document);
    Step(0.6f);
  }
  ClientStaticConfig& config = ClientStaticConfig::Instance;
};

}  // namespace

TEST_F(Policy, WithoutACachedAdTheFirstKnownNetworkIsAskedToLoadAndNoOtherIsTried) {
  config.OrderADReward = {"NOPE", "CSJ", "GDT"};
  bool granted = false;
  EXPECT_FALSE(AdMgrHelper::ShowAD(3, [&] { granted = true; }));
  // No manager was configured: the CSJ one is made unconfigured, and nothing loads.
  ASSERT_NE(SingletonBehavior<CSJRewardADMgr>::Existing(), nullptr);
  EXPECT_EQ(SingletonBehavior<GDTRewardADMgr>::Existing(), nullptr);
  EXPECT_TRUE(DesktopAdNetwork::Requests().empty());

  registry->InitSDK(R"({"CSJRewardADMgr":{},"GDTRewardADMgr":{}})");
  engine::Random::Script({4242});
  EXPECT_FALSE(AdMgrHelper::ShowAD(3, [&] { granted = true; }));
  EXPECT_EQ(DesktopAdNetwork::Requests().back(), "load CSJReward 4242");
  EXPECT_EQ(DesktopAdNetwork::Requests(),
            (std::vector<std::string>{"load CSJReward 2", "load GDTReward 3", "load CSJReward 4242"}));
  EXPECT_TRUE(AdEvents().empty());
  EXPECT_FALSE(granted);
}

TEST_F(Policy, ACachedRewardedVideoShowsCountsGrantsOnceAndReports) {
  Configure(R"({"CSJRewardADMgr":{"SetAPPKEY":"desktop","SetPOSID":"reward"}})");
  config.OrderADReward = {"CSJ", "GDT"};
  int grants = 0;
  int countAtGrant = -1;
  EXPECT_TRUE(AdMgrHelper::ShowAD(3, [&] {
    ++grants;
    countAtGrant = engine::PlayerPrefs::GetInt("WatchRewardProgress", 0);
  }));
  DesktopAdNetwork* network = DesktopAdNetwork::Existing();
  ASSERT_NE(network->page(), nullptr);
  Step(adstest::kFrame);  // the bridge's callbacks arrive with the next frame
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADReward_CSJReward_Request", "ev_ADReward_CSJReward_Show"}));
  Step(3.1f);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(countAtGrant, 1);
  EXPECT_EQ(AdEvents().back(), "ev_ADReward_CSJReward_Complete");
  // The same completion again (a network that reports twice) grants nothing.
  registry->TriggerADComplete(EADSDKType::CSJReward, "ADVideoComplete");
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), 1);
  network->PressClose();
  Step(adstest::kFrame);
  EXPECT_EQ(AdEvents().back(), "ev_ADReward_CSJReward_Close");
}

TEST_F(Policy, AForcedAdDropsAWaitingGrant) {
  Configure(R"({"CSJRewardADMgr":{}})");
  config.OrderADReward = {"CSJ"};
  int grants = 0;
  ASSERT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  AdMgrHelper::ShowAD(0);
  Step(3.1f);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), 0);
}

TEST_F(Policy, InterstitialsWaitTheirIntervalOnTheLocalClock) {
  AdMgrHelper::Init();                     // the stamps start now
  EXPECT_FALSE(AdMgrHelper::Timewait(4));  // within the first minute
  now += 60;
  EXPECT_TRUE(AdMgrHelper::Timewait(4));
  EXPECT_FALSE(AdMgrHelper::ShowAD(4));  // the stamp was spent, whether or not an ad showed
  now += 59;
  EXPECT_FALSE(AdMgrHelper::ShowAD(4));
  now += 1;
  EXPECT_TRUE(AdMgrHelper::Timewait(4));
  // The clock set back an hour: refused until it passes the stamp plus the interval again.
  const std::int64_t stamp = now;
  now -= 3600;
  EXPECT_FALSE(AdMgrHelper::Timewait(4));
  now = stamp + 59;
  EXPECT_FALSE(AdMgrHelper::Timewait(4));
  now = stamp + 60;
  EXPECT_TRUE(AdMgrHelper::Timewait(4));
  // TestAD lets everything through; kinds outside 1 to 6 never pass.
  config.TestAD = 1;
  EXPECT_TRUE(AdMgrHelper::Timewait(4));
  EXPECT_TRUE(AdMgrHelper::Timewait(4));
  config.TestAD = 0;
  EXPECT_FALSE(AdMgrHelper::Timewait(0));
  EXPECT_FALSE(AdMgrHelper::Timewait(7));
}

TEST_F(Policy, FullScreenWithGdtAsksTheGdtInterstitial) {
  Configure(R"({"GDTInterADMgr":{}})");
  config.OrderADFullScreen = {"GDT"};
  now += 61;
  EXPECT_TRUE(AdMgrHelper::ShowAD(2));
  Step(adstest::kFrame);  // the bridge's show arrives with the next frame
  // GDT reports its loads, under the interstitial's type.
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADInter_GDTInter_LoadOk", "ev_ADInter_GDTInter_Request",
                                                  "ev_ADInter_GDTInter_Show"}));
}

TEST_F(Policy, EveryHuaweiSplashEntryIsTriedWhenNoneIsCached) {
  registry->InitSDK(R"({"HuaweiSplashADMgr":{}})");
  config.OrderADSplash = {"HUAWEI", "HUAWEI"};
  EXPECT_FALSE(AdMgrHelper::ShowAD(5));
  EXPECT_EQ(DesktopAdNetwork::Requests().size(), 3u);  // the first load and two of the policy's
  EXPECT_TRUE(AdEvents().empty());
}

TEST_F(Policy, NativeAdsPassOverTokensTheKindDoesNotListAndLoadToShow) {
  registry->InitSDK(R"({"XMNativeADMgr":{}})");
  config.OrderADNative = {"CSJ", "XMI"};
  now += 61;
  EXPECT_TRUE(AdMgrHelper::ShowAD(6));
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ev_ADNative_XMNative_Request"}));
  EXPECT_EQ(DesktopAdNetwork::Requests().back(), "load XMNative");
  // The network puts the ad on the screen once it has loaded.
  Step(0.6f);
  EXPECT_NE(DesktopAdNetwork::Existing()->page(), nullptr);
  EXPECT_EQ(AdEvents().back(), "ev_ADNative_XMNative_Show");
}

TEST_F(Policy, GadAndTheAdUnionInterstitialSendNoEvents) {
  for (EADSDKType type : {EADSDKType::GADReward, EADSDKType::GADBanner, EADSDKType::ADUnionInter, EADSDKType::LGReward,
                          EADSDKType::XMSplash})
    for (const char* action : {"Request", "Show", "Complete", "Close"}) AdMgrHelper::DottingReport(type, action);
  EXPECT_TRUE(AdEvents().empty());
  AdMgrHelper::DottingReport(EADSDKType::XMBanner, "Request");
  AdMgrHelper::DottingReport(EADSDKType::MetaAdFull, "LoadOk");
  EXPECT_EQ(AdEvents(),
            (std::vector<std::string>{"ev_ADBanner_XMBanner_Request", "ev_ADFullScreen_MetaAdFull_LoadOk"}));
  // GAD managers never hold an ad.
  config.OrderADReward = {"GAD"};
  EXPECT_FALSE(AdMgrHelper::ShowAD(3));
}

TEST_F(Policy, AClosedMetaAdBannerRefusesBannersForGood) {
  Configure(R"({"MetaAdBannerADMgr":{}})");
  config.OrderADBanner = {"M233"};
  EXPECT_TRUE(AdMgrHelper::ShowAD(1));
  DesktopAdNetwork* network = DesktopAdNetwork::Existing();
  ASSERT_NE(network->page(), nullptr);
  EXPECT_TRUE(network->canClose());
  // MetaAd closes nothing itself: the banner goes when its bridge says the
  // player closed it.
  registry->ADForceClose(803);
  EXPECT_NE(network->page(), nullptr);
  engine::MessageQueue::Post("MetaAdBannerADMgr", "MetaAdBannerAdClosed");
  Step(adstest::kFrame);
  EXPECT_TRUE(AdMgrHelper::closeBanner());
  Step(0.6f);
  now += 3600;
  EXPECT_FALSE(AdMgrHelper::ShowAD(1));
  EXPECT_FALSE(AdMgrHelper::ShowAD(1));
}

TEST_F(Policy, KindsOutsideTheTableShowNothingAndReportNothing) {
  Configure(R"({"CSJRewardADMgr":{}})");
  for (int kind : {0, 7, -1}) EXPECT_FALSE(AdMgrHelper::ShowAD(kind));
  EXPECT_TRUE(AdEvents().empty());
  config.EnableADReward = false;
  config.OrderADReward = {"CSJ"};
  EXPECT_FALSE(AdMgrHelper::ShowAD(3));
  EXPECT_EQ(DesktopAdNetwork::Existing()->page(), nullptr);
}
