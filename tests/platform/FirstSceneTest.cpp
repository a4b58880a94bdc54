/*
 * Drives FirstScene through its configuration read and checks what ends up in ADMgr, in
 * ClientStaticConfig::Instance and in the log. The fixture builds a two-scene list, loads
 * "Config", then steps frames until "Menu" is active. Tests that need a server point config.host
 * at a LoopbackServer before the scene loads, while the others leave the host unset and get the
 * shipped document. In the failing reads the record keeps its defaults and the menu is still
 * reached.
 */
#include "platform/startup/FirstScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "platform/StartupTestSupport.h"
#include "platform/ads/managers/ADManagers.h"
#include "platform/ads/registry/ADMgr.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Settings.h"
#include "support/LoopbackServer.h"

using namespace startuptest;
using Reply = LoopbackServer::Reply;

namespace {

// Tests apply settings, stored consent and the log capture before Begin, because Begin already
// runs the first frame of the configuration scene.
class FirstSceneTest : public ::testing::Test {
 protected:
  // A configuration scene with (or without) the registry, kept alive as the
  // start-up keeps it, and "Menu".
  void Begin(bool withRegistry = true) {
    engine::SceneManager::SetBuildList({{"Config",
                                         [withRegistry] {
                                           // Captured by value, because the build list still holds
                                           // this function after Begin has returned.
                                           if (withRegistry) {
                                             auto* kept = engine::GameObject::Create("Registry");
                                             kept->AddComponent<ADMgr>();
                                             // Keeps the registry through the change to "Menu", so
                                             // Registered() can still read it there.
                                             engine::DontDestroyOnLoad(kept);
                                           }
                                           engine::GameObject::Create("First")->AddComponent<FirstScene>();
                                         }},
                                        {"Menu", [] {}}});
    engine::SceneManager::LoadScene("Config");
    Step();
  }
  // Frames (with a little real time between) until "Menu" is active.
  bool UntilMenu() {
    // A real-time limit: the reply comes over a socket, so a fixed number of frames could run out
    // before it arrives.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ActiveScene() != "Menu" && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return ActiveScene() == "Menu";
  }
  // The ad types the registry made managers for.
  std::vector<int> Registered() {
    ADMgr* registry = ADMgr::Instance();
    // No registry and a registry without managers both read as an empty list.
    return registry ? registry->mAllADType : std::vector<int>{};
  }
};

}  // namespace

TEST_F(FirstSceneTest, FaultyRepliesKeepTheDefaultsAndStillReachTheMenu) {
  // Each error is a fragment of the expected log line. Curl's 28 is a timeout, 18 a body cut short
  // and 63 a file over the size limit. Without an announced size the limit shows up as the 1048576
  // byte message instead, and a redirect is reported by its status, not followed.
  const struct {
    const char* name;
    Reply reply;
    const char* error;
  } cases[] = {
      {"silence", Reply::Silence, "curl error 28"},
      {"a byte a second", Reply::ByteASecond, "curl error 28"},
      {"500", Reply::Status500, "HTTP status 500"},
      {"html", Reply::Html, "parse error"},
      {"empty", Reply::Empty, "parse error"},
      {"[]", Reply::JsonArray, "not a JSON object but array"},
      {"close mid-body", Reply::CloseMidBody, "curl error 18"},
      {"3 MB", Reply::ThreeMegabytes, "curl error 63"},
      {"3 MB without a size", Reply::ThreeMegabytesNoSize, "exceeds 1048576 bytes"},
      {"redirect", Reply::Redirect, "HTTP status 302"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one test body, so engine state is cleared between them. The host is set
    // again each time because every server has its own port.
    engine::ResetForTests();
    LoopbackServer server(c.reply);
    ASSERT_TRUE(Settings::Apply("config.host=127.0.0.1:" + std::to_string(server.port())));
    // Half a second makes the two timeout cases end well inside the five seconds UntilMenu allows.
    // A byte a second keeps the connection busy, so that case needs a limit on the whole transfer.
    ASSERT_TRUE(Settings::Apply("config.timeout_s=0.5"));
    engine::LogCapture log;
    Begin();
    ASSERT_TRUE(UntilMenu());
    EXPECT_FALSE(ADMgr::mHasInitSDK());
    EXPECT_TRUE(Registered().empty());
    EXPECT_EQ(ClientStaticConfig::Instance, ClientStaticConfig());
    int errors = 0;
    // Counts error lines, as the comparison adds 1 or 0. With exactly one error, the two Contains
    // checks below must both match that same line.
    for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the configuration keeps its defaults"));
    // One connection per start: a failed read is not tried again.
    EXPECT_EQ(server.connections(), 1);
  }
}

TEST_F(FirstSceneTest, AValidDocumentReachesTheRegistryThenTheRecordThenTheMenu) {
  const std::string document = R"({"ShopBuyAssetCount":3,"EnableADBanner":false,"CSJRewardADMgr":{"SetPOSID":"1"}})";
  LoopbackServer server(Reply::Body, document);
  ASSERT_TRUE(Settings::Apply("config.host=127.0.0.1:" + std::to_string(server.port())));
  ASSERT_TRUE(Settings::Apply("config.timeout_s=0.5"));
  // Stored consent, set before the scene loads. With it the registry may initialise, unlike in the
  // test without a host below.
  engine::PlayerPrefs::SetInt("Privary", 1);
  Begin();
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  ADMgr* registry = ADMgr::Instance();
  ASSERT_NE(registry, nullptr);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ADMgr::mHasInitSDK() && std::chrono::steady_clock::now() < until) {
    // The menu must not come up while the registry is still waiting for the document.
    EXPECT_EQ(ActiveScene(), "Config");
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The loop also ends when its time is up, so the result is checked before the managers are read.
  ASSERT_TRUE(ADMgr::mHasInitSDK());
  EXPECT_EQ(Registered(), (std::vector<int>{401}));
  ASSERT_NE(SingletonBehavior<CSJRewardADMgr>::Existing(), nullptr);
  // The value of SetPOSID in the document's CSJRewardADMgr object has arrived in the manager.
  EXPECT_EQ(SingletonBehavior<CSJRewardADMgr>::Existing()->ADUINTREWARD, "1");
  // The same frame replaced the record and asked for "Menu".
  EXPECT_EQ(ClientStaticConfig::Instance, ClientStaticConfig::FromJson(document));
  EXPECT_EQ(ClientStaticConfig::Instance.ShopBuyAssetCount, 3);
  // A requested scene becomes active on the next frame, hence one step before "Menu" is expected.
  Step();
  EXPECT_EQ(ActiveScene(), "Menu");
  EXPECT_EQ(server.connections(), 1);
}

TEST_F(FirstSceneTest, WithoutAHostTheShippedDocumentIsRead) {
  engine::LogCapture log;
  Begin();
  ASSERT_TRUE(UntilMenu());
  const auto shipped = engine::Resources::LoadText(FirstScene::ShippedDocument);
  ASSERT_TRUE(shipped);
  // Parsing the same text again gives the expected record, so the test holds when the shipped
  // values are edited.
  EXPECT_EQ(ClientStaticConfig::Instance, ClientStaticConfig::FromJson(*shipped));
  // Before the player agreed, the registry starts no network.
  EXPECT_FALSE(ADMgr::mHasInitSDK());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "no privacy consent yet"));
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(FirstSceneTest, AMissingShippedDocumentIsOneErrorLine) {
  // The process id in the name keeps test processes running side by side out of each other's
  // directory.
  const auto empty = std::filesystem::temp_directory_path() / ("arena_first_" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  // An empty resource root makes the shipped document unfindable. The scenes still load because
  // Begin builds them in code.
  engine::Resources::SetRoot(empty);
  engine::LogCapture log;
  Begin();
  ASSERT_TRUE(UntilMenu());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Config/ClientDynamicConfig_17"));
  EXPECT_EQ(ClientStaticConfig::Instance, ClientStaticConfig());
  std::filesystem::remove_all(empty);
}

TEST_F(FirstSceneTest, WithoutARegistryTheRecordIsStillRead) {
  const std::string document = R"({"ShopBuyAssetCount":4})";
  LoopbackServer server(Reply::Body, document);
  ASSERT_TRUE(Settings::Apply("config.host=127.0.0.1:" + std::to_string(server.port())));
  engine::LogCapture log;
  Begin(false);
  ASSERT_TRUE(UntilMenu());
  // The absent registry is reported as an error, but the document is still applied to the record.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no ad registry"));
  EXPECT_EQ(ClientStaticConfig::Instance.ShopBuyAssetCount, 4);
}

TEST(FirstSceneUrlTest, TheAddressIsHttpsOnTheConfiguredHost) {
  // With no host the address is empty, which goes with reading the shipped document instead of the
  // network.
  EXPECT_EQ(FirstScene::DocumentUrl(), "");
  ASSERT_TRUE(Settings::Apply("config.host=cfg.example.org"));
  EXPECT_EQ(FirstScene::DocumentUrl(), "https://cfg.example.org/vorka/ClientConfig/1.00/ClientDynamicConfig_17.json");
}
