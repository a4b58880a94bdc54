/*
 * Runs Huawei banner, interstitial, reward and splash ads over one Java bridge. Construction reads
 * the credentials from Settings, InitSDK binds the bridge with the app key, and loads and shows
 * then call the methods that the concrete class names. The load and close callbacks turn into
 * registry events for all four managers, while the reward manager adds show, click and completion.
 */
#include "platform/ads/managers/HuaweiADMgrs.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ManagerEvents.h"
#include "platform/config/Settings.h"

using engine::LogLevel;

namespace {
constexpr const char* kBridge = "com.vemb.hwad.HuaweiADBridge";
}  // namespace

template <class T>
HuaweiADMgr<T>::HuaweiADMgr() : AppKey(Settings::AdCredential(T::kClassName, "AppKey")) {
  // PosID belongs to the base class, so it cannot stand in the initialiser list beside AppKey and
  // is assigned in the body.
  this->PosID = Settings::AdCredential(T::kClassName, "PosID");
}

template <class T>
void HuaweiADMgr<T>::InitSDK() {
  _plugin = this->BindBridge({kBridge,
                              DebugSwitch::InDevelopment,
                              {AppKey, T::kBindFlag},
                              "Can't find HuaWeiBridge",
                              {LogLevel::Error, this->name() + " init error: "}});
}

template <class T>
void HuaweiADMgr<T>::ADLoad(const std::string&, bool useCount) {
  // The budget comes first: a refused load never reaches the bridge.
  if (!this->LoadBudget(useCount)) return;
  this->BridgeTell(_plugin, T::kLoad, {this->PosID}, {LogLevel::Info, this->name() + "ADLoad Error: "});
}

template <class T>
bool HuaweiADMgr<T>::ADShow() {
  CADManager<T>::ADShow();
  return this->BridgeTell(_plugin, T::kShow, {}, {LogLevel::Error, this->name() + " ADShow Error:"});
}

template <class T>
bool HuaweiADMgr<T>::HasCached() {
  return this->BridgeAsk(_plugin, T::kCache, {LogLevel::Error, this->name() + "[HasCachedAll] error: "});
}

template <class T>
void HuaweiADMgr<T>::LoadOk() {
  if (this->m_IsDebug) engine::Log::Info(this->name() + "load OK");
  // The cast down to T is valid because each manager derives from the template instantiated with
  // itself.
  adevents::LoadOk(static_cast<T&>(*this), "huaweiAD load ok");
}

template <class T>
void HuaweiADMgr<T>::LoadFail(std::string code) {
  // The line names the object by its name, which is all of its text form
  // this engine has.
  adevents::LoadFailAlways(static_cast<T&>(*this), "huaweiAD load Fail");
  // The registry got a fixed text above; the code from the bridge appears only in this line, which
  // is logged whatever m_IsDebug holds.
  engine::Log::Info(this->name() + T::kFailText + code);
}

template <class T>
void HuaweiADMgr<T>::OnClose() {
  adevents::Close(static_cast<T&>(*this), "huaweiADClose");
}

template class HuaweiADMgr<HuaweiBannerADMgr>;
template class HuaweiADMgr<HuaweiInterstitialADMgr>;
template class HuaweiADMgr<HuaweiRewardADMgr>;
template class HuaweiADMgr<HuaweiSplashADMgr>;

void HuaweiRewardADMgr::OnShow() { adevents::Show(*this, "huaweiADShow"); }
void HuaweiRewardADMgr::OnClick() { adevents::Clicked(*this, "huaweiADClick"); }
void HuaweiRewardADMgr::OnComplete() { adevents::CompleteUnmarked(*this, "huaweiADComplete"); }

void RegisterHuaweiADMgrsTypes() {
#define ARENA_HUAWEI_CALLBACKS ARENA_METHOD(LoadOk), ARENA_METHOD(LoadFail), ARENA_METHOD(OnClose)
  ARENA_REGISTER_TYPE(HuaweiBannerADMgr, ARENA_HUAWEI_CALLBACKS);
  ARENA_REGISTER_TYPE(HuaweiInterstitialADMgr, ARENA_HUAWEI_CALLBACKS);
  ARENA_REGISTER_TYPE(HuaweiSplashADMgr, ARENA_HUAWEI_CALLBACKS);
  ARENA_REGISTER_TYPE(HuaweiRewardADMgr, ARENA_HUAWEI_CALLBACKS, ARENA_METHOD(OnShow), ARENA_METHOD(OnClick),
                      ARENA_METHOD(OnComplete));
#undef ARENA_HUAWEI_CALLBACKS
}
