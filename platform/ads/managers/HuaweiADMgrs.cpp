#include "platform/ads/managers/HuaweiADMgrs.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/NetworkSteps.h"
#include "platform/config/Settings.h"

using adsteps::Event;
using engine::LogLevel;

namespace {
constexpr const char* kBridge = "com.vemb.hwad.HuaweiADBridge";
}  // namespace

template <class T>
HuaweiADMgr<T>::HuaweiADMgr() : AppKey(Settings::AdCredential(T::kClassName, "AppKey")) {
  this->PosID = Settings::AdCredential(T::kClassName, "PosID");
}

template <class T>
void HuaweiADMgr<T>::OnCreate() {
  CADManager<T>::OnCreate();
  this->gameObject()->SetName(T::kClassName);
}

template <class T>
void HuaweiADMgr<T>::InitSDK() {
  this->m_IsDebug = engine::Application::isDevelopmentBuild();
  const std::string failure = this->name() + " init error: ";
  adsteps::Lookups found = adsteps::Find(kBridge);
  if (found.failed) {
    engine::Log::Error(failure + found.failure);
    return;
  }
  if (found.noActivity) return;
  if (found.noClass) {
    engine::Log::Error("Can't find HuaWeiBridge");
    return;
  }
  android::JavaClass* handle = found.handle.get();
  const bool debug = this->m_IsDebug;
  if (debug && !adsteps::Call(handle, "enableDebug", {debug, debug}, LogLevel::Error, failure)) return;
  if (!adsteps::Call(handle, "bind", {found.activity->AsArg(), AppKey, T::kBindFlag}, LogLevel::Error, failure)) return;
  _plugin = std::move(found.handle);
}

template <class T>
void HuaweiADMgr<T>::ADLoad(const std::string&, bool useCount) {
  if (!this->LoadBudget(useCount)) return;
  adsteps::Call(_plugin.get(), T::kLoad, {this->PosID}, LogLevel::Info, this->name() + "ADLoad Error: ");
}

template <class T>
bool HuaweiADMgr<T>::ADShow() {
  CADManager<T>::ADShow();
  return adsteps::Call(_plugin.get(), T::kShow, {}, LogLevel::Error, this->name() + " ADShow Error:");
}

template <class T>
bool HuaweiADMgr<T>::HasCached() {
  return adsteps::Ask(_plugin.get(), T::kCache, LogLevel::Error, this->name() + "[HasCachedAll] error: ");
}

template <class T>
void HuaweiADMgr<T>::LoadOk() {
  adsteps::Dev(this->m_IsDebug, this->name() + "load OK");
  adsteps::Raise(Event::LoadOk, T::kType, "huaweiAD load ok");
}

template <class T>
void HuaweiADMgr<T>::LoadFail(std::string code) {
  // Raised whatever m_WhenLoadFailIsReload holds. The line names the object
  // by its name, which is all of its text form this engine has.
  adsteps::Raise(Event::LoadFail, T::kType, "huaweiAD load Fail");
  engine::Log::Info(this->name() + T::kFailText + code);
}

template <class T>
void HuaweiADMgr<T>::OnClose() {
  adsteps::Raise(Event::Close, T::kType, "huaweiADClose");
}

template class HuaweiADMgr<HuaweiBannerADMgr>;
template class HuaweiADMgr<HuaweiInterstitialADMgr>;
template class HuaweiADMgr<HuaweiRewardADMgr>;
template class HuaweiADMgr<HuaweiSplashADMgr>;

void HuaweiRewardADMgr::OnShow() { adsteps::Raise(Event::Show, kType, "huaweiADShow"); }
void HuaweiRewardADMgr::OnClick() { adsteps::Raise(Event::Clicked, kType, "huaweiADClick"); }
void HuaweiRewardADMgr::OnComplete() { adsteps::Raise(Event::Complete, kType, "huaweiADComplete"); }

namespace {
template <class T>
void DefineHuawei(void (*more)(engine::TypeBuilder<T>&)) {
  static void (*extra)(engine::TypeBuilder<T>&) = more;
  engine::TypeRegistry::Define<T>(T::kClassName, [](engine::TypeBuilder<T>& b) {
    using Self = T;
    ARENA_METHOD(LoadOk);
    ARENA_METHOD(LoadFail);
    ARENA_METHOD(OnClose);
    if (extra) extra(b);
  });
}
}  // namespace

void RegisterHuaweiADMgrsTypes() {
  DefineHuawei<HuaweiBannerADMgr>(nullptr);
  DefineHuawei<HuaweiInterstitialADMgr>(nullptr);
  DefineHuawei<HuaweiSplashADMgr>(nullptr);
  DefineHuawei<HuaweiRewardADMgr>([](engine::TypeBuilder<HuaweiRewardADMgr>& b) {
    using Self = HuaweiRewardADMgr;
    ARENA_METHOD(OnShow);
    ARENA_METHOD(OnClick);
    ARENA_METHOD(OnComplete);
  });
}
