#include "platform/ads/managers/XMADMgrs.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/NetworkSteps.h"

using adsteps::Event;
using engine::LogLevel;

namespace {
constexpr const char* kBridge = "com.vemb.xiaomiad.XiaoMiADBridge";
}  // namespace

template <class T>
void XMADMgr<T>::OnCreate() {
  CADManager<T>::OnCreate();
  this->gameObject()->SetName(T::kClassName);
}

template <class T>
void XMADMgr<T>::InitSDK() {
  this->m_IsDebug = engine::Application::isDevelopmentBuild();
  adsteps::Lookups found = adsteps::Find(kBridge);
  if (found.failed) {
    engine::Log::Error("XMADMgr init error: " + found.failure);
  } else if (found.noClass) {
    engine::Log::Error("[XMADMgr] init sdk fail.");
  } else if (!found.noActivity &&
             adsteps::Call(found.handle.get(), "Init", {found.activity->AsArg(), AppKey, std::string()},
                           LogLevel::Error, "XMADMgr init error: ")) {
    _ttADJC = std::move(found.handle);
  }
  if (T::kInitNotSupported) engine::Log::Info(this->name() + "InitSDK Not Support!");
}

template <class T>
void XMADMgr<T>::ADLoad(const std::string&, bool useCount) {
  if (!this->LoadBudget(useCount) || !_ttADJC) return;
  std::vector<android::Value> args{this->PosID};
  if constexpr (T::kType == EADSDKType::XMNative) args.emplace_back(false);
  adsteps::Call(_ttADJC.get(), T::kLoad, std::move(args), LogLevel::Error, this->name() + " ADLoad Error: ");
}

template <class T>
bool XMADMgr<T>::ADShow() {
  CADManager<T>::ADShow();
  if (*T::kShow)
    adsteps::Call(_ttADJC.get(), T::kShow, {}, LogLevel::Error, this->name() + " ADShow Error: ");
  else
    engine::Log::Info(this->name() + "ADLoad不支持平台");
  return false;  // whatever the bridge does, the manager never says it showed
}

template <class T>
bool XMADMgr<T>::HasCached() {
  if (!*T::kCache) return HasCachedAll();
  return adsteps::Ask(_ttADJC.get(), T::kCache, LogLevel::Error, this->name() + "[HasCachedAll] error: ");
}

template <class T>
bool XMADMgr<T>::HasCachedAll() {
  engine::Log::Info(this->name() + " Not Support!");
  return false;
}

template <class T>
void XMADMgr<T>::LoadedOk() {
  adsteps::Raise(Event::LoadOk, T::kType, "");
  // The native manager's line is written in every build.
  if (this->m_IsDebug || T::kType == EADSDKType::XMNative) engine::Log::Info(this->name() + "OnADLoadOk");
}

template <class T>
void XMADMgr<T>::LoadError(const std::string& code) {
  adsteps::Raise(Event::LoadFail, T::kType, code);
  adsteps::Write(T::kType == EADSDKType::XMBanner ? LogLevel::Error : LogLevel::Info,
                 this->name() + "LoadFail:" + code);
}

template <class T>
void XMADMgr<T>::Shown() {
  adsteps::Raise(Event::Show, T::kType, "");
}
template <class T>
void XMADMgr<T>::Clicked() {
  adsteps::Raise(Event::Clicked, T::kType, "");
}
template <class T>
void XMADMgr<T>::Skipped() {
  adsteps::Raise(Event::Skiped, T::kType, "");
}
template <class T>
void XMADMgr<T>::Completed() {
  adsteps::Raise(Event::Complete, T::kType, "");
}
template <class T>
void XMADMgr<T>::Closed() {
  adsteps::Raise(Event::Close, T::kType, "ADVIDEO_CLOSE");
}
template <class T>
void XMADMgr<T>::ShowFailed(const char* what, const std::string& text) {
  engine::Log::Error(this->name() + what + text);
}

template class XMADMgr<XMBannerADMgr>;
template class XMADMgr<XMInterstitialADMgr>;
template class XMADMgr<XMVideoADMgr>;
template class XMADMgr<XMNativeADMgr>;
template class XMADMgr<XMSplashADMgr>;

void RegisterXMADMgrsTypes() {
  engine::TypeRegistry::Define<XMBannerADMgr>("XMBannerADMgr", [](engine::TypeBuilder<XMBannerADMgr>& b) {
    using Self = XMBannerADMgr;
    ARENA_METHOD(BannerLoadOk);
    ARENA_METHOD(BannerLoadError);
    ARENA_METHOD(BannerShow);
    ARENA_METHOD(BannerClick);
    ARENA_METHOD(OnADSkip);
    ARENA_METHOD(OnADComplete);
    ARENA_METHOD(BannerClose);
    ARENA_METHOD(BannerShowFail);
  });
  engine::TypeRegistry::Define<XMInterstitialADMgr>(
      "XMInterstitialADMgr", [](engine::TypeBuilder<XMInterstitialADMgr>& b) {
        using Self = XMInterstitialADMgr;
        ARENA_METHOD(InterLoadOk);
        ARENA_METHOD(InterLoadError);
        ARENA_METHOD(InterShow);
        ARENA_METHOD(InterClicked);
        ARENA_METHOD(InterSkipped);
        ARENA_METHOD(InterVideoComplete);
        ARENA_METHOD(InterClosed);
        ARENA_METHOD(InterShowFail);
      });
  engine::TypeRegistry::Define<XMVideoADMgr>("XMVideoADMgr", [](engine::TypeBuilder<XMVideoADMgr>& b) {
    using Self = XMVideoADMgr;
    ARENA_METHOD(RewardAdLoadOk);
    ARENA_METHOD(RewardAdLoadError);
    ARENA_METHOD(RewardAdShow);
    ARENA_METHOD(RewardAdClick);
    ARENA_METHOD(RewardAdSkipped);
    ARENA_METHOD(RewardAdReward);
    ARENA_METHOD(RewardAdClosed);
    ARENA_METHOD(RewardAdShowFail);
  });
  engine::TypeRegistry::Define<XMNativeADMgr>("XMNativeADMgr", [](engine::TypeBuilder<XMNativeADMgr>& b) {
    using Self = XMNativeADMgr;
    ARENA_METHOD(LoadOk);
    ARENA_METHOD(LoadError);
    ARENA_METHOD(AdShow);
    ARENA_METHOD(AdClick);
    ARENA_METHOD(ADError);
  });
  engine::TypeRegistry::Define<XMSplashADMgr>("XMSplashADMgr", [](engine::TypeBuilder<XMSplashADMgr>& b) {
    using Self = XMSplashADMgr;
    ARENA_METHOD(SplashLoadError);
    ARENA_METHOD(SplashShow);
    ARENA_METHOD(SplashClicked);
    ARENA_METHOD(SplashSkip);
    ARENA_METHOD(SplashClose);
  });
}
