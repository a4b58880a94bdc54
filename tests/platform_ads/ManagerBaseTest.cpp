/*
 * Pins down what the ad managers have in common: how the shared instance is made and named, how a
 * second registry is turned away, how names map to types, and how settings, load budget and debug
 * flag take effect. No recording bridge is used; requests and ad pages are read from
 * DesktopAdNetwork. Managers come from Instance, from AddComponent, from the name table or from a
 * registry document, and which route is taken decides whether they are shared or configured.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "platform/ads/managers/ADManagers.h"
#include "platform_ads/AdsFixture.h"

using adstest::Ads;

namespace {
class Managers : public Ads {};
}  // namespace

TEST_F(Managers, TheSharedInstanceIsMadeOnceAndNamedAfterItsClass) {
  // No manager exists ahead of its first use, so the lookup finds nothing until Instance is
  // called.
  EXPECT_EQ(engine::Find("CSJRewardADMgr"), nullptr);
  CSJRewardADMgr* first = SingletonBehavior<CSJRewardADMgr>::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "CSJRewardADMgr");
  EXPECT_EQ(SingletonBehavior<CSJRewardADMgr>::Instance(), first);
  // Unconfigured: no cache, no request to any network.
  EXPECT_FALSE(first->HasCached());
  EXPECT_FALSE(first->ADShow());
  EXPECT_TRUE(DesktopAdNetwork::Requests().empty());
}

TEST_F(Managers, ASecondManagerLivesOnButIsNotTheInstanceAndRenamesItsObject) {
  CSJRewardADMgr* first = SingletonBehavior<CSJRewardADMgr>::Instance();
  // The object starts as Somewhere and ends up with its class's name, so from here two objects
  // carry the same name while Instance still gives the first.
  auto* second = engine::GameObject::Create("Somewhere")->AddComponent<CSJRewardADMgr>();
  EXPECT_NE(second, first);
  EXPECT_EQ(SingletonBehavior<CSJRewardADMgr>::Instance(), first);
  EXPECT_EQ(second->name(), "CSJRewardADMgr");
  // GDT managers keep the name they were made with.
  auto* gdt = engine::GameObject::Create("Elsewhere")->AddComponent<GDTRewardADMgr>();
  EXPECT_EQ(gdt->name(), "Elsewhere");
  // An empty scene is enough to show whether a manager outlives a scene change; the two frames
  // give the load time to finish.
  engine::SceneManager::SetBuildList({{"Other", [] {}}});
  engine::SceneManager::LoadScene("Other");
  Step(2 * adstest::kFrame);
  EXPECT_NE(SingletonBehavior<CSJRewardADMgr>::Existing(), nullptr);
  EXPECT_EQ(second->name(), "CSJRewardADMgr");  // still alive across the load
}

TEST_F(Managers, ASecondRegistryIsDestroyedAndTheFirstStays) {
  auto* second = engine::GameObject::Create("Another")->AddComponent<ADMgr>();
  (void)second;
  // The lookup waits for a frame, so the test does not require the second object to vanish inside
  // AddComponent.
  Step(adstest::kFrame);
  EXPECT_EQ(engine::Find("Another"), nullptr);
  EXPECT_EQ(ADMgr::Instance(), registry);
}

TEST_F(Managers, TheTableHoldsTheThirtyThreeManagersWithTheirTypesAndStyles) {
  const auto& names = ADManagerNames();
  ASSERT_EQ(names.size(), 33u);
  std::set<int> types;
  for (std::string_view name : names) {
    SCOPED_TRACE(std::string(name));
    IADManager* manager = CreateADManager(name);
    ASSERT_NE(manager, nullptr);
    types.insert(static_cast<int>(manager->SDKType()));
    // A type whose name came back as its own number, such as "201", would have no readable name,
    // and this comparison would fail.
    EXPECT_NE(EADSDKTypeName(manager->SDKType()), std::to_string(static_cast<int>(manager->SDKType())));
  }
  // A set drops duplicates, so a size of 33 means that no two managers share a type.
  EXPECT_EQ(types.size(), 33u);
  EXPECT_EQ(CreateADManager("ADMgr"), nullptr);
  EXPECT_EQ(CreateADManager("GameManager"), nullptr);
  // Names are matched exactly, including their case.
  EXPECT_EQ(CreateADManager("csjrewardadmgr"), nullptr);
  // A sample of the table's rows.
  EXPECT_EQ(CreateADManager("ADUnionInterstitialADMgr")->ADStyle(), EADStyle::FullScreenVideo);
  EXPECT_EQ(CreateADManager("MetaAdFullscreenMgr")->SDKType(), EADSDKType::MetaAdFull);
  EXPECT_EQ(CreateADManager("XMVideoADMgr")->SDKType(), EADSDKType::XMReward);
  EXPECT_EQ(CreateADManager("HuaweiSplashADMgr")->ADStyle(), EADStyle::Splash);
  EXPECT_EQ(CreateADManager("GADInterstitial")->SDKType(), EADSDKType::GADInterstitial);
}

TEST_F(Managers, FallBackCredentialsComeFromTheSettingsAndTheDocumentOverrides) {
  // Shipped empty: no key of any account is in the game.
  EXPECT_EQ(SingletonBehavior<MetaAdVideoADMgr>::Instance()->AppKey, "");
  ASSERT_TRUE(Settings::Apply("ads.ADUnionVideoADMgr.AppKey=4711"));
  ASSERT_TRUE(Settings::Apply("ads.ADUnionVideoADMgr.PosID=88"));
  EXPECT_FALSE(Settings::Apply("ads.CSJRewardADMgr.AppKey=1"));  // its network has no fall-back
  // A value with a space is refused and leaves the earlier one in place, so the 4711 set above
  // still holds below.
  EXPECT_FALSE(Settings::Apply("ads.ADUnionVideoADMgr.AppKey=a b"));
  registry->InitSDK(R"({"ADUnionVideoADMgr":{"SetPOSID":"99"}})");
  ADUnionVideoADMgr* manager = SingletonBehavior<ADUnionVideoADMgr>::Existing();
  ASSERT_NE(manager, nullptr);
  // The document gives no application key, so the fall-back 4711 stays; it does give a position
  // id, so 99 replaces 88.
  EXPECT_EQ(manager->APPID, "4711");
  EXPECT_EQ(manager->VIDEO_POSID, "99");
}

TEST_F(Managers, TheLoadBudgetRefillsOnANormalLoad) {
  registry->InitSDK(R"({"KSRewardADMgr":{}})");
  KSRewardADMgr* ks = SingletonBehavior<KSRewardADMgr>::Existing();
  ASSERT_NE(ks, nullptr);
  // Each retry takes one from the budget: 5 - 7 = -2. The count is not held at zero, and the next
  // normal load sets it to 5 whatever it was.
  for (int i = 0; i < 7; ++i) ks->ADLoad("UUID", true);
  EXPECT_EQ(ks->m_WhenLoadFailTimes, -2);
  ks->ADLoad("UUID", false);
  EXPECT_EQ(ks->m_WhenLoadFailTimes, 5);
  // KS loads nothing ahead: its show loads and shows in one step.
  EXPECT_TRUE(DesktopAdNetwork::Requests().empty());
  EXPECT_TRUE(ks->ADShow());
  EXPECT_EQ(DesktopAdNetwork::Requests(), (std::vector<std::string>{"load KSReward"}));
  Step(0.6f);
  EXPECT_NE(DesktopAdNetwork::Existing()->page(), nullptr);
}

TEST_F(Managers, DebugLinesFollowTheDevelopmentBuildFlag) {
  for (bool development : {false, true}) {
    SCOPED_TRACE(development);
    engine::ResetForTests();
    SetUp();
    // The flag is set before InitSDK brings up the manager, so the manager starts under the build
    // being tested.
    engine::Application::SetDevelopmentBuild(development);
    engine::LogCapture log;
    registry->InitSDK(R"({"CSJRewardADMgr":{}})");
    // The load's answer arrives in a later frame; without this step the development pass would
    // find no debug line.
    Step(0.6f);
    EXPECT_EQ(SingletonBehavior<CSJRewardADMgr>::Existing()->m_IsDebug, development);
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "from android/ios, TTADLoadOk"), development);
  }
}
