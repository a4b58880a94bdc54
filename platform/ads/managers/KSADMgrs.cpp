#include "platform/ads/managers/KSADMgrs.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/NetworkSteps.h"

using adsteps::Event;
using engine::LogLevel;

namespace {
constexpr const char* kBridge = "com.vemb.kssdk.KSADBridge";
constexpr const char* kInitFailure = "[KSADMgr] init sdk fail: ";
}  // namespace

template <class T>
void KSADMgr<T>::OnCreate() {
  CADManager<T>::OnCreate();
  this->gameObject()->SetName(T::kClassName);
}

template <class T>
void KSADMgr<T>::InitSDK() {
  this->m_IsDebug = engine::Application::isDevelopmentBuild();
  adsteps::Lookups found = adsteps::Find(kBridge);
  if (found.failed) {
    engine::Log::Warning(kInitFailure + found.failure);
    return;
  }
  if (found.noActivity) return;
  if (found.noClass) {
    engine::Log::Error("[KSADMgr] init sdk fail.");
    return;
  }
  android::JavaClass* handle = found.handle.get();
  const bool debug = this->m_IsDebug;
  if (debug && !adsteps::Call(handle, "enableDebug", {debug, debug}, LogLevel::Warning, kInitFailure)) return;
  if (!adsteps::Call(handle, "bind", {found.activity->AsArg(), AppKey}, LogLevel::Warning, kInitFailure)) return;
  _ttADJC = std::move(found.handle);
}

template <class T>
bool KSADMgr<T>::ADShow() {
  CADManager<T>::ADShow();
  return adsteps::Call(_ttADJC.get(), T::kLoadAndShow, {PosID}, LogLevel::Info, this->name() + "ADLoad Error: ");
}

template <class T>
bool KSADMgr<T>::HasCachedAll() {
  return adsteps::Ask(_ttADJC.get(), "hasCachedFinished", LogLevel::Error, this->name() + "[HasCachedAll] error: ");
}

template <class T>
void KSADMgr<T>::OnADLoadOk() {
  adsteps::Raise(Event::LoadOk, T::kType, "");
  adsteps::Dev(this->m_IsDebug, this->name() + "OnADLoadOk");
}

template <class T>
void KSADMgr<T>::OnADLoadFail(std::string code) {
  adsteps::Raise(Event::LoadFail, T::kType, code);
  adsteps::Dev(this->m_IsDebug, this->name() + "LoadFail:" + code);
}

template <class T>
void KSADMgr<T>::OnADShow() {
  adsteps::Raise(Event::Show, T::kType, "");
}
template <class T>
void KSADMgr<T>::OnADClicked() {
  adsteps::Raise(Event::Clicked, T::kType, "");
}
template <class T>
void KSADMgr<T>::OnADSkip() {
  adsteps::Raise(Event::Skiped, T::kType, "");
}
template <class T>
void KSADMgr<T>::OnADComplete() {
  adsteps::Raise(Event::Complete, T::kType, "");
}
template <class T>
void KSADMgr<T>::OnADClose() {
  adsteps::Raise(Event::Close, T::kType, "ADVIDEO_CLOSE");
}

template class KSADMgr<KSFullScreenADMgr>;
template class KSADMgr<KSInterstitialADMgr>;
template class KSADMgr<KSRewardADMgr>;

namespace {
template <class T>
void DefineKS() {
  engine::TypeRegistry::Define<T>(T::kClassName, [](engine::TypeBuilder<T>& b) {
    using Self = T;
    ARENA_METHOD(OnADLoadOk);
    ARENA_METHOD(OnADLoadFail);
    ARENA_METHOD(OnADShow);
    ARENA_METHOD(OnADClicked);
    ARENA_METHOD(OnADSkip);
    ARENA_METHOD(OnADComplete);
    ARENA_METHOD(OnADClose);
  });
}
}  // namespace

void RegisterKSADMgrsTypes() {
  DefineKS<KSFullScreenADMgr>();
  DefineKS<KSInterstitialADMgr>();
  DefineKS<KSRewardADMgr>();
}
