/*
 * Follows an analytics event from the game's wrappers to the service client. The host tests
 * install a recording client, store the consent value, add the host component and step frames,
 * then compare the recorder's whole call list, so a missing, extra or reordered call fails.
 * Consent must be stored before the host is added, because the host reads it as it starts. The
 * last test uses no host: it drives the desktop client directly and reads back the file it wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "platform/config/AnalyticsClient.h"
#include "platform/config/Reporter.h"
#include "platform/config/Settings.h"
#include "platform/config/UmengManager.h"
#include "platform/config/UmengSDKHost.h"

using Calls = std::vector<std::string>;

namespace {
void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) engine::Engine::Step(1.0f / 60.0f);
}
// AddComponent already runs the host's start-up: the first test expects hasRun to be true right
// after this returns, before a frame is stepped.
UmengSDKHost* NewHost(const char* name = "Analytics") {
  return engine::GameObject::Create(name)->AddComponent<UmengSDKHost>();
}
}  // namespace

TEST(AnalyticsTest, EventsReachTheServiceOnlyAfterTheHostRan) {
  RecordingAnalytics* recorder = RecordingAnalytics::InstallNew();
  engine::PlayerPrefs::SetInt("Privary", 1);
  ASSERT_TRUE(Settings::Apply("analytics.key=00112233445566778899aabb"));
  // Too early, so it must be dropped and not queued: it is absent from the list below.
  Reporter::Event("before the host");
  UmengSDKHost* host = NewHost();
  EXPECT_TRUE(host->hasRun);
  Step();
  Reporter::Event("StartGame_2_Txt_Character_Brawler");
  // "scene_Splash" is the host's own event. It needs a frame after start-up:
  // TheWrappersGuardAndForward steps none, and its list lacks it.
  EXPECT_EQ(recorder->calls(), (Calls{"start 00112233445566778899aabb App_Android", "log off", "event scene_Splash",
                                      "event StartGame_2_Txt_Character_Brawler"}));
}

TEST(AnalyticsTest, WithoutConsentTheHostDoesNotStartAndEventsAreDropped) {
  RecordingAnalytics* recorder = RecordingAnalytics::InstallNew();
  engine::PlayerPrefs::SetInt("Privary", 2);
  engine::LogCapture log;
  UmengSDKHost* host = NewHost();
  Step();
  Reporter::Event("StartGame_0_X");
  EXPECT_FALSE(host->hasRun);
  EXPECT_TRUE(recorder->calls().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "the privacy terms are not agreed"));
}

TEST(AnalyticsTest, ASecondHostIsDestroyedWholeAndTheServiceStartsOnce) {
  RecordingAnalytics* recorder = RecordingAnalytics::InstallNew();
  engine::PlayerPrefs::SetInt("Privary", 1);
  UmengSDKHost* first = NewHost("First");
  Step();
  engine::GameObject* second = engine::GameObject::Create("Second");
  engine::GameObject::Create("Child", second->transform());
  // The Ref shows whether the object itself went away, not just the surplus component. The frame
  // stepped below gives a delayed destruction time to happen before the check.
  const engine::Ref<engine::GameObject> secondRef(second);
  second->AddComponent<UmengSDKHost>();
  Step();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(UmengSDKHost::ins.get(), first);
  // The host survives a scene change.
  engine::SceneManager::SetBuildList({{"Other", [] {}}});
  engine::SceneManager::LoadScene("Other");
  Step();
  EXPECT_EQ(UmengSDKHost::ins.get(), first);
  // One start and one splash event, although two hosts were added and the scene was changed.
  EXPECT_EQ(recorder->calls(), (Calls{"start  App_Android", "log off", "event scene_Splash"}));
}

TEST(AnalyticsTest, PauseAndResumeNeedAStartedHostQuitDoesNot) {
  RecordingAnalytics* recorder = RecordingAnalytics::InstallNew();
  engine::GameObject::Create("Lifecycle")->AddComponent<UmengManager>();
  // No host has started yet, so this first pair must leave no entry; the list below holds a single
  // pause and a single resume.
  engine::Engine::SetPaused(true);
  engine::Engine::SetPaused(false);
  engine::PlayerPrefs::SetInt("Privary", 1);
  NewHost();
  Step();
  engine::Engine::SetPaused(true);
  engine::Engine::SetPaused(false);
  engine::Engine::Quit();
  Step();
  EXPECT_EQ(recorder->calls(),
            (Calls{"start  App_Android", "log off", "event scene_Splash", "pause", "resume", "quit"}));
}

TEST(AnalyticsTest, TheWrappersGuardAndForward) {
  RecordingAnalytics* recorder = RecordingAnalytics::InstallNew();
  // These two calls come before a host exists and must vanish: the list has neither "early" nor
  // "level 3".
  UmengSDKHost::Event("early", "label");
  UmengSDKHost::SetUserLevel(3);
  engine::PlayerPrefs::SetInt("Privary", 1);
  NewHost();
  UmengSDKHost::Event("id", "");
  UmengSDKHost::Event("id", "label");
  UmengSDKHost::SetUserLevel(4);
  UmengSDKHost::StartLevel("");
  UmengSDKHost::StartLevel("L1");
  UmengSDKHost::FinishLevel("L1");
  UmengSDKHost::FailLevel("L2");
  UmengSDKHost::UseItem("gem", 2, 1.5);
  UmengSDKHost::RecordCdKeyFirst();
  UmengSDKHost::RecordCdKeyMulti();
  UmengSDKHost::StartLevel(1);
  UmengSDKHost::EndLevel(1);
  // An empty label is left out, giving "event id" beside "event id label". The "use 测试道具 1 1.0"
  // entry stands between "level 4" and "start level L1", so it does not come from the UseItem
  // call, which gives "use gem 2 1.5". The last four calls together add two entries, "level 100"
  // and "level 101".
  EXPECT_EQ(recorder->calls(),
            (Calls{"start  App_Android", "log off", "event id", "event id label", "level 4", "use 测试道具 1 1.0",
                   "start level L1", "finish level L1", "fail level L2", "use gem 2 1.5", "level 100", "level 101"}));
}

TEST(AnalyticsTest, TheDesktopClientAppendsJsonLines) {
  namespace fs = std::filesystem;
  // The process id keeps test programs that run at the same time apart. The folder is removed
  // first because the client appends: lines left by an earlier run would break the comparison. It
  // also means the client has to create the folder itself.
  const fs::path file = fs::temp_directory_path() / ("arena_analytics_" + std::to_string(::getpid())) / "a.jsonl";
  fs::remove_all(file.parent_path());
  {
    JsonLinesAnalytics client(file);
    client.Start("00112233445566778899aabb", "App_Android");
    client.Event("scene_Splash", "");
    client.Event("GameFail_1_X", "why");
    client.OnPause();
    client.OnResume();
    client.OnKillProcess();
  }
  {
    // A second client on the same file, opened once the first is destroyed. "next" must follow
    // "quit", which fails if opening cuts the file back.
    JsonLinesAnalytics again(file);
    again.Event("next", "");
    // A channel that is not UTF-8 is written with replacements, never thrown.
    again.Start("key", "bad\xff");
  }
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The start lines carry the channel but not the key. The last line is an ordinary literal
  // because a raw one would not turn \xEF\xBF\xBD into bytes; those three are U+FFFD in UTF-8, put
  // in place of the lone \xff.
  EXPECT_EQ(lines,
            (std::vector<std::string>{R"({"app":"start","channel":"App_Android"})", R"({"event":"scene_Splash"})",
                                      R"({"event":"GameFail_1_X","label":"why"})", R"({"app":"pause"})",
                                      R"({"app":"resume"})", R"({"app":"quit"})", R"({"event":"next"})",
                                      "{\"app\":\"start\",\"channel\":\"bad\xEF\xBF\xBD\"}"}));
  fs::remove_all(file.parent_path());
  engine::LogCapture log;
  // Folders cannot be made under /proc, so opening fails. Two events are lost but one line is
  // logged: the failure is reported once, not per event.
  JsonLinesAnalytics nowhere("/proc/arena/cannot/analytics.jsonl");
  nowhere.Event("lost", "");
  nowhere.Event("lost", "");
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be opened"));
}
