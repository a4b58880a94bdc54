#include "platform/ads/managers/LGADMgrs.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/NetworkSteps.h"
#include "platform/config/Settings.h"

using adsteps::Event;
using engine::LogLevel;

namespace {
constexpr const char* kBridge = "com.quorvane.lgsdkbridge.LGSdkBridge";
}  // namespace

template <class T>
LGADMgr<T>::LGADMgr() : APPID(Settings::AdCredential(T::kClassName, "AppKey")) {}

template <class T>
void LGADMgr<T>::OnCreate() {
  CADManager<T>::OnCreate();
  this->gameObject()->SetName(T::kClassName);
}

template <class T>
void LGADMgr<T>::InitSDK() {
  this->m_IsDebug = engine::Application::isDevelopmentBuild();
  const std::string failure = this->name() + " init sdk fail: ";
  adsteps::Lookups found = adsteps::Find(kBridge);
  if (found.failed) {
    engine::Log::Warning(failure + found.failure);
    return;
  }
  if (found.noActivity) return;
  if (found.noClass) {
    engine::Log::Error(this->name() + " init sdk fail.");
    return;
  }
  android::JavaClass* handle = found.handle.get();
  const bool debug = this->m_IsDebug;
  if (debug && !adsteps::Call(handle, "enableDebug", {debug, debug}, LogLevel::Warning, failure)) return;
  if (!adsteps::Call(handle, "bind", {found.activity->AsArg(), APPID, std::string("Moskarin")}, LogLevel::Warning,
                     failure))
    return;
  _lgADJC = std::move(found.handle);
}

template <class T>
bool LGADMgr<T>::ADShow() {
  // The completed flag stays as it is: the close after a completion clears it.
  engine::Log::Info(T::kShowLine);
  android::Result r;
  return adsteps::Call(_lgADJC.get(), T::kShow, {}, LogLevel::Error, this->name() + " ADShow Error: ",
                       android::Kind::Bool, &r) &&
         r.Bool();
}

template <class T>
bool LGADMgr<T>::HasCachedAll() {
  return adsteps::Ask(_lgADJC.get(), T::kCache, LogLevel::Error, this->name() + "[HasCachedAll] error: ");
}

template <class T>
void LGADMgr<T>::OnADShow() {
  adsteps::Dev(this->m_IsDebug, "from android/ios, OnADShow");
  adsteps::Raise(Event::Show, T::kType, "ADVIDEO_SHOW");
}

template <class T>
void LGADMgr<T>::OnADClose() {
  adsteps::Dev(this->m_IsDebug, "from android/ios, OnADClose");
  adsteps::Raise(Event::Close, T::kType, "ADVIDEO_CLOSE");
  adsteps::HandOver(this->m_IsCompleted, T::kType);
}

template <class T>
void LGADMgr<T>::OnADComplete() {
  adsteps::Dev(this->m_IsDebug, "from android/ios, OnADComplete");
  adsteps::Raise(Event::Complete, T::kType, "ADVideoComplete");
  this->m_IsCompleted = true;
}

template <class T>
void LGADMgr<T>::OnADSkiped() {
  adsteps::Dev(this->m_IsDebug, "from android/ios, OnADSkiped");
  OnADComplete();
}

template <class T>
void LGADMgr<T>::OnADLoadFail(std::string message) {
  if (this->m_WhenLoadFailIsReload) adsteps::Raise(Event::LoadFail, T::kType, "ADVideoLoadFail");
  adsteps::Dev(this->m_IsDebug, message);
}

template <class T>
void LGADMgr<T>::OnADLoadOk() {
  adsteps::Raise(Event::LoadOk, T::kType, "ADVIDEO_LOAD_SUCCESS");
  adsteps::Dev(this->m_IsDebug, "from android/ios, OnADLoadOk");
}

template <class T>
void LGADMgr<T>::OnADClicked() {
  adsteps::Dev(this->m_IsDebug, "from android/ios, OnADClicked");
}

template class LGADMgr<LGRewardADMgr>;
template class LGADMgr<LGFullscreenADMgr>;

LGRewardADMgr::LGRewardADMgr() : ADUINTREWARD(Settings::AdCredential(kClassName, "PosID")) {}

void LGRewardADMgr::ADLoad(const std::string& userId, bool useCount) {
  if (!LoadBudget(useCount)) return;
  engine::Log::Info(name() + " ADLoad:");
  adsteps::Call(_lgADJC.get(), "loadVideoAd", {ADUINTREWARD, 2, userId}, LogLevel::Error, name() + " ADLoad Error: ");
}

LGFullscreenADMgr::LGFullscreenADMgr() : ADUINTFULL(Settings::AdCredential(kClassName, "PosID")) {}

void LGFullscreenADMgr::ADLoad(const std::string&, bool useCount) {
  if (!LoadBudget(useCount)) return;
  engine::Log::Info(name() + " ADLoad:");
  adsteps::Call(_lgADJC.get(), "loadFullScreenAd", {ADUINTFULL, 2}, LogLevel::Error, name() + " ADLoad Error: ");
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
