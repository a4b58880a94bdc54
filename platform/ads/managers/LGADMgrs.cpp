/*
 * Runs LG reward and full-screen ads over one Java bridge and passes their outcome on. The
 * constructors fetch the credentials, InitSDK binds the bridge, the concrete classes send the
 * load, and the template sends the show and the cache test. Completion and close work as a pair:
 * OnADComplete sets m_IsCompleted, and OnADClose then clears it and asks the listener for the
 * reward.
 */
#include "platform/ads/managers/LGADMgrs.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ManagerEvents.h"
#include "platform/config/Settings.h"

using engine::LogLevel;

namespace {
constexpr const char* kBridge = "com.quorvane.lgsdkbridge.LGSdkBridge";
}  // namespace

// Only the app key is read here; the ad unit id is a field of the concrete class, which reads it
// in its own constructor.
template <class T>
LGADMgr<T>::LGADMgr() : APPID(Settings::AdCredential(T::kClassName, "AppKey")) {}

template <class T>
void LGADMgr<T>::InitSDK() {
  _lgADJC = this->BindBridge({kBridge,
                              DebugSwitch::InDevelopment,
                              {APPID, std::string("Moskarin")},
                              this->name() + " init sdk fail.",
                              {LogLevel::Warning, this->name() + " init sdk fail: "}});
}

template <class T>
bool LGADMgr<T>::ADShow() {
  // The completed flag stays as it is: the close after a completion clears it.
  engine::Log::Info(T::kShowLine);
  return this->BridgeAsk(_lgADJC, T::kShow, {LogLevel::Error, this->name() + " ADShow Error: "});
}

template <class T>
bool LGADMgr<T>::HasCachedAll() {
  return this->BridgeAsk(_lgADJC, T::kCache, {LogLevel::Error, this->name() + "[HasCachedAll] error: "});
}

template <class T>
void LGADMgr<T>::OnADShow() {
  this->DevLog("OnADShow");
  adevents::Show(static_cast<T&>(*this), "ADVIDEO_SHOW");
}

template <class T>
void LGADMgr<T>::OnADClose() {
  this->DevLog("OnADClose");
  // The registry hears of the close before the reward is requested. After a completion the first
  // close calls RequestReward once, and a second close finds the flag false.
  adevents::Close(static_cast<T&>(*this), "ADVIDEO_CLOSE");
  adevents::HandOver(static_cast<T&>(*this));
}

template <class T>
void LGADMgr<T>::OnADComplete() {
  this->DevLog("OnADComplete");
  adevents::Complete(static_cast<T&>(*this), "ADVideoComplete");
}

template <class T>
void LGADMgr<T>::OnADSkiped() {
  this->DevLog("OnADSkiped");
  OnADComplete();
}

template <class T>
void LGADMgr<T>::OnADLoadFail(std::string message) {
  // The registry gets a fixed text, and the bridge's own message goes only to the debug log.
  adevents::LoadFail(static_cast<T&>(*this), "ADVideoLoadFail");
  if (this->m_IsDebug) engine::Log::Info(message);
}

template <class T>
void LGADMgr<T>::OnADLoadOk() {
  adevents::LoadOk(static_cast<T&>(*this), "ADVIDEO_LOAD_SUCCESS");
  this->DevLog("OnADLoadOk");
}

template <class T>
void LGADMgr<T>::OnADClicked() {
  this->DevLog("OnADClicked");
}

template class LGADMgr<LGRewardADMgr>;
template class LGADMgr<LGFullscreenADMgr>;

LGRewardADMgr::LGRewardADMgr() : ADUINTREWARD(Settings::AdCredential(kClassName, "PosID")) {}

void LGRewardADMgr::ADLoad(const std::string& userId, bool useCount) {
  if (!LoadBudget(useCount)) return;
  engine::Log::Info(name() + " ADLoad:");
  // The user id goes as a third argument here; the full-screen load sends only the ad unit id and
  // the 2.
  this->BridgeTell(_lgADJC, "loadVideoAd", {ADUINTREWARD, 2, userId}, {LogLevel::Error, name() + " ADLoad Error: "});
}

LGFullscreenADMgr::LGFullscreenADMgr() : ADUINTFULL(Settings::AdCredential(kClassName, "PosID")) {}

void LGFullscreenADMgr::ADLoad(const std::string&, bool useCount) {
  // Returning here also skips the log line, so that line marks a load the budget let through.
  if (!LoadBudget(useCount)) return;
  engine::Log::Info(name() + " ADLoad:");
  this->BridgeTell(_lgADJC, "loadFullScreenAd", {ADUINTFULL, 2}, {LogLevel::Error, name() + " ADLoad Error: "});
}

namespace {
template <class T>
void DefineLG() {
  engine::TypeRegistry::Define<T>(T::kClassName, [](engine::TypeBuilder<T>& b) {
    using Self = T;
    ARENA_METHOD(OnADShow);
    ARENA_METHOD(OnADClose);
    ARENA_METHOD(OnADComplete);
    ARENA_METHOD(OnADSkiped);
    ARENA_METHOD(OnADLoadFail);
    ARENA_METHOD(OnADLoadOk);
    ARENA_METHOD(OnADClicked);
  });
}
}  // namespace

void RegisterLGADMgrsTypes() {
  DefineLG<LGRewardADMgr>();
  DefineLG<LGFullscreenADMgr>();
}
