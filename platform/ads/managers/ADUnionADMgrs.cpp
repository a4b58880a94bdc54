#include "platform/ads/managers/ADUnionADMgrs.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/NetworkSteps.h"
#include "platform/config/Settings.h"

using adsteps::Event;
using engine::LogLevel;

namespace {

constexpr const char* kBridge = "com.vemb.adunion.AdUnionBridge";

// Debug switched in every build, then a bind with two arguments. The handle
// is kept only when both went through: a bridge never bound takes no call.
template <class M>
void Bind(M& m, const std::string& failurePrefix) {
  adsteps::Lookups found = adsteps::Find(kBridge);
  if (found.failed) {
    engine::Log::Error(failurePrefix + found.failure);
    return;
  }
  if (found.noActivity) return;
  if (found.noClass) {
    engine::Log::Error("Can't find AdUnionBridge");
    return;
  }
  android::JavaClass* handle = found.handle.get();
  if (!adsteps::Call(handle, "enableDebug", {m.m_IsDebug, m.m_IsDebug}, LogLevel::Error, failurePrefix)) return;
  if (!adsteps::Call(handle, "bind", {found.activity->AsArg(), m.APPID}, LogLevel::Error, failurePrefix)) return;
  m._plugin = std::move(found.handle);
}

}  // namespace

// ---- banner (503)

ADUnionBannerADMgr::ADUnionBannerADMgr()
    : APPID(Settings::AdCredential(kClassName, "AppKey")), VIDEO_POSID(Settings::AdCredential(kClassName, "PosID")) {}

void ADUnionBannerADMgr::OnCreate() {
  CADManager::OnCreate();
  gameObject()->SetName(kClassName);
}

void ADUnionBannerADMgr::InitSDK() {
  m_IsDebug = engine::Application::isDevelopmentBuild();
  Bind(*this, name() + " init error: ");
}

void ADUnionBannerADMgr::ADLoad(const std::string& userId, bool useCount) {
  (void)userId;  // the bridge's load takes no user
  if (!LoadBudget(useCount)) return;
  engine::Log::Info(name() + " loadAd");
  adsteps::Call(_plugin.get(), "adLoadBanner", {VIDEO_POSID}, LogLevel::Info, name() + "ADLoad Error: ");
}

bool ADUnionBannerADMgr::ADShow() {
  engine::Log::Info("Adunion adShowBanner");
  CADManager::ADShow();
  return adsteps::Call(_plugin.get(), "adShowBanner", {}, LogLevel::Error, name() + " ADShow Error:");
}

bool ADUnionBannerADMgr::HasCachedAll() {
  return adsteps::Ask(_plugin.get(), "hasBannerCachedFinished", LogLevel::Error, name() + "[HasCachedAll] error: ");
}

void ADUnionBannerADMgr::OnADShow() {
  adsteps::Dev(m_IsDebug, "from android/ios, OnADShow");
  adsteps::Raise(Event::Show, SDKType(), "ADVIDEO_SHOW");
}

void ADUnionBannerADMgr::OnADClose() {
  // A banner's close is no event: the policy hears nothing of it.
  adsteps::Dev(m_IsDebug, "from android/ios, OnADClose");
}

void ADUnionBannerADMgr::OnADComplete() {
  adsteps::Dev(m_IsDebug, "from android/ios, OnADComplete");
  adsteps::Raise(Event::Complete, SDKType(), "ADVideoComplete");
  m_IsCompleted = true;
}

void ADUnionBannerADMgr::OnADLoadFail(std::string message) {
  if (m_WhenLoadFailIsReload) adsteps::Raise(Event::LoadFail, SDKType(), "ADVideoLoadFail");
  adsteps::Dev(m_IsDebug, message);
}

void ADUnionBannerADMgr::OnADLoadOk() {
  adsteps::Raise(Event::LoadOk, SDKType(), "ADVIDEO_LOAD_SUCCESS");
  adsteps::Dev(m_IsDebug, "from android/ios, OnADLoadOk");
}

void ADUnionBannerADMgr::OnADClicked() { adsteps::Dev(m_IsDebug, "from android/ios, OnADClicked"); }

// ---- interstitial (501)

ADUnionInterstitialADMgr::ADUnionInterstitialADMgr()
    : APPID(Settings::AdCredential(kClassName, "AppKey")), VIDEO_POSID(Settings::AdCredential(kClassName, "PosID")) {}

void ADUnionInterstitialADMgr::OnCreate() {
  CADManager::OnCreate();
  gameObject()->SetName(kClassName);
}

void ADUnionInterstitialADMgr::InitSDK() {
  m_IsDebug = engine::Application::isDevelopmentBuild();
  Bind(*this, "ADUnionInterstitialADMgr init error: ");
}

void ADUnionInterstitialADMgr::ADLoad(const std::string& userId, bool useCount) {
  (void)userId;  // the bridge's load takes no user
  if (!LoadBudget(useCount)) return;
  engine::Log::Info(name() + " loadAd");
  adsteps::Call(_plugin.get(), "adLoadInterstitialAd", {VIDEO_POSID}, LogLevel::Info,
                "ADUnionInterstitialADMgr ADLoad Error: ");
}

bool ADUnionInterstitialADMgr::ADShow() {
  engine::Log::Info("Adunion adShowInterstitialAd");
  CADManager::ADShow();
  if (!_plugin) return false;
  if (!HasCached()) {
    ADLoad(_userId, false);
    return false;
  }
  return adsteps::Call(_plugin.get(), "adShowInterstitialAd", {}, LogLevel::Error,
                       "ADUnionInterstitialADMgr ADShow Error:");
}

bool ADUnionInterstitialADMgr::HasCached() {
  return adsteps::Ask(_plugin.get(), "hasInterstitialCachedFinished", LogLevel::Error,
                      "ADUnionInterstitialADMgr HasCached Error:");
}

void ADUnionInterstitialADMgr::AdUnionInitResult(std::string error) { engine::Log::Error(error); }

void ADUnionInterstitialADMgr::AdInterstitialLoaded(std::string message) {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion FullADLoadOk:" + message);
}

void ADUnionInterstitialADMgr::AdInterstitialShow(std::string) {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion FullADVideoShow");
  adsteps::Raise(Event::Show, SDKType(), "ADVIDEO_SHOW");
}

void ADUnionInterstitialADMgr::AdInterstitialClick(std::string) {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion FullADVideoClicked");
}

void ADUnionInterstitialADMgr::AdInterstitialClosed() {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion FullADVideoClose");
  adsteps::Raise(Event::Close, SDKType(), "ADVIDEO_CLOSE");
  adsteps::HandOver(m_IsCompleted, SDKType());
}

void ADUnionInterstitialADMgr::AdInterstitialComplete(std::string) {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion FullADVideoComplete");
  adsteps::Raise(Event::Complete, SDKType(), "ADVideoComplete");
  m_IsCompleted = true;
}

void ADUnionInterstitialADMgr::AdInterstitialShowFail(std::string) {}

void ADUnionInterstitialADMgr::AdInterstitialLoadFailed(std::string) {
  if (m_WhenLoadFailIsReload) adsteps::Raise(Event::LoadFail, SDKType(), "ADVideoLoadFail");
}

// ---- rewarded video (502)

ADUnionVideoADMgr::ADUnionVideoADMgr()
    : APPID(Settings::AdCredential(kClassName, "AppKey")), VIDEO_POSID(Settings::AdCredential(kClassName, "PosID")) {}

void ADUnionVideoADMgr::OnCreate() {
  CADManager::OnCreate();
  gameObject()->SetName(kClassName);
}

void ADUnionVideoADMgr::InitSDK() {
  m_IsDebug = engine::Application::isDevelopmentBuild();
  Bind(*this, "ADUnionVideoADMgr init error: ");
}

void ADUnionVideoADMgr::ADLoad(const std::string& userId, bool useCount) {
  (void)userId;  // the bridge's load takes no user
  if (!LoadBudget(useCount)) return;
  engine::Log::Info("ADUnionVideoADMgr loadAd");
  adsteps::Call(_plugin.get(), "adLoadVideoAd", {VIDEO_POSID}, LogLevel::Info, "ADUnionVideoADMgr ADLoad Error: ");
}

bool ADUnionVideoADMgr::ADShow() {
  engine::Log::Info(name() + " loadAd");
  CADManager::ADShow();
  if (!_plugin) return false;
  if (!HasCached()) {
    ADLoad(_userId, false);
    return false;
  }
  return adsteps::Call(_plugin.get(), "adShowVideoAd", {}, LogLevel::Error, "ADUnionVideoADMgr ADShow Error:");
}

bool ADUnionVideoADMgr::HasCached() {
  return adsteps::Ask(_plugin.get(), "hasVideoAdCachedFinished", LogLevel::Error, "ADUnionVideoADMgr HasCached Error:");
}

void ADUnionVideoADMgr::AdUnionInitResult(std::string error) {
  if (m_IsDebug) engine::Log::Error(error);
}

void ADUnionVideoADMgr::AdUnionVideoAdLoaded(std::string message) {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion Reward LoadOk Msg:" + message);
}

void ADUnionVideoADMgr::AdUnionVideoAdShow(std::string) {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion Reward VideoShow");
  adsteps::Raise(Event::Show, SDKType(), "ADVIDEO_SHOW");
}

void ADUnionVideoADMgr::AdUnionVideoAdClick(std::string) {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion Reward VideoClicked");
}

void ADUnionVideoADMgr::AdUnionVideoAdClosed() {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion ADVideoClose");
  adsteps::Raise(Event::Close, SDKType(), "ADVIDEO_CLOSE");
  adsteps::HandOver(m_IsCompleted, SDKType());
}

void ADUnionVideoADMgr::AdUnionVideoAdComplete(std::string) {
  adsteps::Dev(m_IsDebug, "from android/ios, ADUnion Reward VideoComplete");
  adsteps::Raise(Event::Complete, SDKType(), "ADVideoComplete");
  m_IsCompleted = true;
}

void ADUnionVideoADMgr::AdUnionVideoAdShowFail(std::string) {}

void ADUnionVideoADMgr::AdUnionVideoAdFailed(std::string) {
  if (m_WhenLoadFailIsReload) adsteps::Raise(Event::LoadFail, SDKType(), "ADVideoLoadFail");
}

void RegisterADUnionADMgrsTypes() {
  engine::TypeRegistry::Define<ADUnionBannerADMgr>("ADUnionBannerADMgr", [](engine::TypeBuilder<ADUnionBannerADMgr>& b) {
    using Self = ADUnionBannerADMgr;
    ARENA_METHOD(OnADShow);
    ARENA_METHOD(OnADClose);
    ARENA_METHOD(OnADComplete);
    ARENA_METHOD(OnADLoadFail);
    ARENA_METHOD(OnADLoadOk);
    ARENA_METHOD(OnADClicked);
  });
  engine::TypeRegistry::Define<ADUnionInterstitialADMgr>("ADUnionInterstitialADMgr", [](engine::TypeBuilder<ADUnionInterstitialADMgr>& b) {
    using Self = ADUnionInterstitialADMgr;
    ARENA_METHOD(AdUnionInitResult);
    ARENA_METHOD(AdInterstitialLoaded);
    ARENA_METHOD(AdInterstitialShow);
    ARENA_METHOD(AdInterstitialClick);
    ARENA_METHOD(AdInterstitialClosed);
    ARENA_METHOD(AdInterstitialComplete);
    ARENA_METHOD(AdInterstitialShowFail);
    ARENA_METHOD(AdInterstitialLoadFailed);
  });
  engine::TypeRegistry::Define<ADUnionVideoADMgr>("ADUnionVideoADMgr", [](engine::TypeBuilder<ADUnionVideoADMgr>& b) {
    using Self = ADUnionVideoADMgr;
    ARENA_METHOD(AdUnionInitResult);
    ARENA_METHOD(AdUnionVideoAdLoaded);
    ARENA_METHOD(AdUnionVideoAdShow);
    ARENA_METHOD(AdUnionVideoAdClick);
    ARENA_METHOD(AdUnionVideoAdClosed);
    ARENA_METHOD(AdUnionVideoAdComplete);
    ARENA_METHOD(AdUnionVideoAdShowFail);
    ARENA_METHOD(AdUnionVideoAdFailed);
  });
}
