#include "platform/ads/managers/CSJManagers.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ADManagers.h"
#include "platform/ads/managers/ManagerEvents.h"

namespace {

BridgeBinding Binding(const std::string& key, const char* displayName) {
  return {csj::kBridgeClass,
          false,
          {key, std::string(displayName)},
          "[TTADMgr] init sdk fail.",
          {engine::LogLevel::Warning, "[TTADMgr] init sdk fail: "}};
}

// A call whose failure has no text of its own: the object and the message.
BridgeFailText Plain(const engine::Component& m) { return {engine::LogLevel::Error, m.name() + ": "}; }

}  // namespace

// ---- 401, the rewarded video ----

void CSJRewardADMgr::OnCreate() {
  CADManager<CSJRewardADMgr>::OnCreate();
  admanagers::NameAfterClass(*this);
}

void CSJRewardADMgr::InitSDK() { _ttADJC = BindBridge(Binding(APPID, "Moskarin")); }

void CSJRewardADMgr::ADLoad(const std::string& userId, bool useCount) {
  if (!LoadBudget(useCount)) return;
  BridgeTell(_ttADJC, "loadAd", {ADUINTREWARD, 2, userId}, Plain(*this));
}

bool CSJRewardADMgr::ADShow() { return BridgeCall(_ttADJC, "showAd", {}, android::Kind::Bool, Plain(*this)).Bool(); }

bool CSJRewardADMgr::HasCachedAll() {
  return BridgeAsk(_ttADJC, "hasCachedFinished", {engine::LogLevel::Error, "[CSJ Reward HasCachedAll] error: "});
}

void CSJRewardADMgr::TTADVideoShow() {
  DevLog("TTADVideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}

void CSJRewardADMgr::TTADVideoClose() {
  DevLog("TTADVideoClose");
  adevents::Close(*this, "ADVIDEO_CLOSE");
  adevents::HandOver(*this);
}

void CSJRewardADMgr::TTADVideoComplete() {
  DevLog("TTADVideoComplete");
  adevents::Complete(*this, "ADVideoComplete");
}

// A skipped video counts as watched: it earns its reward.
void CSJRewardADMgr::TTADVideoSkip() {
  DevLog("TTADVideoSkip");
  TTADVideoComplete();
}

void CSJRewardADMgr::TTADLoadFail(std::string codeAndMessage) { adevents::LoadFail(*this, codeAndMessage); }
void CSJRewardADMgr::TTADLoadOk() { DevLog("TTADLoadOk"); }
void CSJRewardADMgr::TTADClicked() { DevLog("TTADClicked"); }

void RegisterCSJManagersTypes() {
  ARENA_REGISTER_TYPE(CSJRewardADMgr, ARENA_METHOD(TTADVideoShow), ARENA_METHOD(TTADVideoClose),
                      ARENA_METHOD(TTADVideoComplete), ARENA_METHOD(TTADVideoSkip), ARENA_METHOD(TTADLoadFail),
                      ARENA_METHOD(TTADLoadOk), ARENA_METHOD(TTADClicked));
}
