/*
 * Runs the whole start-up from consent page to menu and checks what is left behind. Each chain
 * test loads scene 0, taps Agree and steps until "Menu" is active, then looks at the kept objects,
 * the configuration, the saved preferences and the log. Analytics recording and log capture are
 * installed before the first scene loads, so they also see the early steps. The last test goes on
 * to post a store message to a kept object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MessageQueue.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/StartupTestSupport.h"
#include "platform/ads/bridge/AndroidBridge.h"
#include "platform/ads/registry/ADMgr.h"
#include "platform/config/AnalyticsClient.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Reporter.h"
#include "platform/config/UmengManager.h"
#include "platform/config/UmengSDKHost.h"
#include "platform/device/KvAndroidTools.h"
#include "platform/startup/DontDestroy.h"
#include "platform/startup/NetCheck.h"
#include "platform/startup/StartupScenes.h"
#include "run_model/save/CurrentSettings.h"
#include "run_model/save/SaveManager.h"

using namespace startuptest;

TEST(StartupChainTest, TheBuildListRunsInItsOrder) {
  const auto list = StartupScenes::BuildList();
  std::vector<std::string> names;
  // The order matters beyond the names: loading scene 0 opens the consent page, and agreeing there
  // loads scene 1.
  for (const auto& scene : list) names.push_back(scene.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Privacy", "Startup", "Menu", "GameLevel"}));
}

TEST(StartupChainTest, AgreeingRunsTheChainToTheMenuWithTheKeptObjects) {
  engine::Screen::SetResolution(1136, 640);
  auto input = engine::ScriptedInput::Install();
  // Installed before the scenes, so that events sent during start-up are recorded too.
  RecordingAnalytics* analytics = RecordingAnalytics::InstallNew();
  int menuBuilds = 0;
  // The function passed in runs when the menu is built. The count shows that the chain builds it
  // exactly once.
  engine::SceneManager::SetBuildList(StartupScenes::BuildList([&] { ++menuBuilds; }));
  engine::SceneManager::LoadScene(0);
  Step();
  // An event before the host exists is dropped.
  Reporter::Event("too early");
  ASSERT_EQ(ActiveScene(), "Privacy");
  Tap(*input, engine::Find("Canvas/Page/Agree"));
  for (int i = 0; i < 10 && ActiveScene() != "Menu"; ++i) Step();
  ASSERT_EQ(ActiveScene(), "Menu");
  EXPECT_EQ(menuBuilds, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Privary"), 1);

  // The kept objects survived the loads; the configuration scene's did not.
  EXPECT_TRUE(DontDestroy::Instance);
  EXPECT_NE(SaveManager::Instance(), nullptr);
  EXPECT_NE(CurrentSettings::Instance(), nullptr);
  // Fatal, because the next lines dereference the host.
  ASSERT_TRUE(UmengSDKHost::ins);
  EXPECT_TRUE(UmengSDKHost::ins->hasRun);
  EXPECT_NE(UmengSDKHost::ins->GetComponent<UmengManager>(), nullptr);
  ASSERT_NE(ADMgr::Instance(), nullptr);
  // Agreeing came first, so the registry read the shipped document.
  EXPECT_TRUE(ADMgr::mHasInitSDK());
  // The network overlay sits below the kept object, so it goes on working in the menu.
  EXPECT_NE(DontDestroy::Instance->gameObject()->GetComponentInChildren<NetCheck>(), nullptr);
  EXPECT_EQ(engine::Find("FirstScene"), nullptr);
  // The shipped document pays the ad-paid rewards with the desktop network's videos.
  EXPECT_EQ(ClientStaticConfig::Instance.OrderADReward, (std::vector<std::string>{"CSJ"}));
  EXPECT_EQ(ADMgr::Instance()->mAllADType, (std::vector<int>{401}));
  // The first start saved the settings record with the language chosen.
  EXPECT_NE(engine::PlayerPrefs::GetString("save").find("<LanguageCode>"), std::string::npos);

  Reporter::Event("StartGame_0_Txt_Character_Brawler");
  // "too early" must be absent, and the start-up's own event comes before the one sent here. The
  // exact list would also show a duplicate.
  EXPECT_EQ(analytics->events(), (std::vector<std::string>{"scene_Splash", "StartGame_0_Txt_Character_Brawler"}));
}

TEST(StartupChainTest, TheDeviceToolsAndStoreChannelsStartAfterConsentAndStayOnTheDesktop) {
  engine::Screen::SetResolution(1136, 640);
  auto input = engine::ScriptedInput::Install();
  engine::SceneManager::SetBuildList(StartupScenes::BuildList([] {}));
  engine::LogCapture log;
  engine::SceneManager::LoadScene(0);
  Step();
  ASSERT_EQ(ActiveScene(), "Privacy");
  // Nothing of them runs on the consent page.
  EXPECT_FALSE(log.Contains("OaidSDKBridge"));
  Tap(*input, engine::Find("Canvas/Page/Agree"));
  for (int i = 0; i < 10 && ActiveScene() != "Menu"; ++i) Step();
  ASSERT_EQ(ActiveScene(), "Menu");

  // Fatal, as the instance is dereferenced below.
  ASSERT_TRUE(KvAndroidTools::ins);
  EXPECT_EQ(KvAndroidTools::ins->permissionList(), (std::vector<std::string>{"android.permission.READ_PHONE_STATE"}));
  EXPECT_EQ(KvAndroidTools::ins->getAndroidSDKInt(), 0);
  EXPECT_NE(engine::Find("XiaomiLogin"), nullptr);
  engine::GameObject* account = engine::Find("HuaWeiAccount");
  ASSERT_NE(account, nullptr);
  ASSERT_EQ(account->transform()->childCount(), 1);
  // The page is taken from its parent, whose single child was checked above.
  engine::GameObject* page = account->transform()->GetChild(0)->gameObject();
  // The sign-in page stays hidden until the store asks for it.
  EXPECT_FALSE(page->activeSelf());
  // On the desktop these failures are the expected result. They are logged and the chain still
  // reaches the menu.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[OaidSDKBridge] init sdk fail."));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "hykb防成谜SDK登录失败：not available"));
  // The permission is listed above, but nothing has asked for it.
  EXPECT_TRUE(android::DesktopBridge::PermissionRequests().empty());
  // Checked before the message is posted, so that the quit request below can be put down to
  // LoginFail.
  EXPECT_FALSE(engine::Engine::quitRequested());

  // Messages are addressed by object name and method name with a text argument, so renaming either
  // one breaks the delivery. The step that follows lets the queue hand it over.
  engine::MessageQueue::Post("HuaWeiAccount", "LoginFail", "8");
  Step();
  EXPECT_TRUE(page->activeSelf());
  EXPECT_TRUE(engine::Engine::quitRequested());
}
