/*
 * Keeps one analytics host across scene loads and passes the game's events on to AnalyticsClient.
 * Awake claims the static slot `ins` and calls Run, which starts the client once consent is
 * stored. The static wrappers test Ready() first, so a report made before that is dropped, not
 * queued.
 */
#include "platform/config/UmengSDKHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/config/AnalyticsClient.h"
#include "platform/config/Reporter.h"
#include "platform/config/Settings.h"

engine::Ref<UmengSDKHost> UmengSDKHost::ins;

void UmengSDKHost::Awake() {
  // One host per process: a second would start the service twice.
  if (ins && ins.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  ins = this;
  Run();
  engine::DontDestroyOnLoad(gameObject());
}

void UmengSDKHost::Start() {
  // A duplicate destroyed in Awake may still reach Start in the same frame; without this check it
  // would take the slot from the live host.
  if (ins && ins.get() != this) return;
  ins = this;
  Reporter::Event("scene_Splash");
}

void UmengSDKHost::Run() {
  if (hasRun) return;
  // A key never written reads as 0 and counts as not agreed. hasRun stays false on this path, so a
  // later Run can still start the service.
  if (engine::PlayerPrefs::GetInt("Privary", 0) != 1) {
    engine::Log::Info("UmengSDKHost: the privacy terms are not agreed; analytics stay off");
    return;
  }
  hasRun = true;
  if (AnalyticsClient* client = AnalyticsClient::Current()) {
    client->Start(Settings::AnalyticsKey(), Channel);
    client->SetLogEnabled(false);
  }
}

// The client is tested last, so a caller that got true may dereference Current() without a check
// of its own.
bool UmengSDKHost::Ready() { return ins && ins->hasRun && AnalyticsClient::Current(); }

void UmengSDKHost::Event(const std::string& id) {
  if (Ready()) AnalyticsClient::Current()->Event(id, "");
}

void UmengSDKHost::Event(const std::string& id, const std::string& label) {
  if (Ready()) AnalyticsClient::Current()->Event(id, label);
}

void UmengSDKHost::SetUserLevel(int lv) {
  if (!Ready()) return;
  AnalyticsClient::Current()->SetUserLevel(lv);
  AnalyticsClient::Current()->UseItem("测试道具", 1, 1.0);
}

void UmengSDKHost::StartLevel(const std::string& levelName) {
  // An empty name is dropped here and in FinishLevel and FailLevel.
  if (Ready() && !levelName.empty()) AnalyticsClient::Current()->StartLevel(levelName);
}

void UmengSDKHost::FinishLevel(const std::string& levelName) {
  if (Ready() && !levelName.empty()) AnalyticsClient::Current()->FinishLevel(levelName);
}

void UmengSDKHost::FailLevel(const std::string& levelName) {
  if (Ready() && !levelName.empty()) AnalyticsClient::Current()->FailLevel(levelName);
}

void UmengSDKHost::UseItem(const std::string& itemId, int itemCount, double price) {
  if (Ready()) AnalyticsClient::Current()->UseItem(itemId, itemCount, price);
}

void UmengSDKHost::RecordCdKeyFirst() {
  // Goes out through the same client call as SetUserLevel, with the fixed value 100;
  // RecordCdKeyMulti sends 101.
  if (Ready()) AnalyticsClient::Current()->SetUserLevel(100);
}

void UmengSDKHost::RecordCdKeyMulti() {
  if (Ready()) AnalyticsClient::Current()->SetUserLevel(101);
}

// The int overloads report nothing; a level start reaches the client only through the overload
// that takes a name.
void UmengSDKHost::StartLevel(int) {}
void UmengSDKHost::EndLevel(int) {}

void RegisterUmengSDKHostTypes() {
  ARENA_REGISTER_TYPE(UmengSDKHost);
  engine::RegisterReset([] { UmengSDKHost::ins.Reset(); });
}
