/*
 * Drives Meta banner, full-screen, interstitial and rewarded video ads through one Java bridge.
 * The template does the bind, load, show and cache test with names taken from T, while each
 * concrete class has callbacks under names of its own. Shows, closes, completions, skips and
 * failures become registry events through adevents. For a reward, a completion sets m_IsCompleted
 * and the following close clears it and calls the listener, so the order of those two callbacks
 * matters.
 */
#include "platform/ads/managers/MetaAdManagers.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ManagerEvents.h"

// The debug switch goes out in every build.
template <class T>
void MetaAdManager<T>::InitSDK() {
  _plugin = this->BindBridge({metaad::kBridgeClass,
                              DebugSwitch::Always,
                              {AppKey},
                              "Can't find MetaAdBridge",
                              {engine::LogLevel::Error, std::string(T::kLogName) + " init error: "}});
}

// The user id is not passed on.
template <class T>
void MetaAdManager<T>::ADLoad(const std::string&, bool useCount) {
  engine::Log::Info(this->name() + " loadAd");
  // The order counts: LoadBudget runs before the bridge test, so it is consulted even when nothing
  // is bound, and the line above is logged even for a refused load.
  if (!this->LoadBudget(useCount)) return;
  // T::kType is a constant, so this holds in the banner's instantiation alone.
  if (T::kType == EADSDKType::MetaAdBanner) engine::Log::Info("MetaAdBannerADMgr loadAd");
  if (!_plugin) return;
  this->BridgeTell(_plugin, T::kLoad, {PosID}, {engine::LogLevel::Info, std::string(T::kLogName) + " ADLoad Error: "});
}

template <class T>
bool MetaAdManager<T>::ADShow() {
  // Asked before anything else, so a refused show neither logs nor runs the base step.
  if (Refuses()) return false;
  engine::Log::Info(this->name() + T::kShowLog);
  CADManager<T>::ADShow();
  // ADLoad drops the user id it is given; the show hands over the _userId field instead.
  return this->ShowIfCached(_plugin, _userId, T::kShow,
                            {engine::LogLevel::Error, std::string(T::kLogName) + " ADShow Error:"});
}

template <class T>
bool MetaAdManager<T>::HasCached() {
  return this->BridgeAsk(_plugin, T::kCache, {engine::LogLevel::Error, std::string(T::kLogName) + " HasCached Error:"});
}

template class MetaAdManager<MetaAdBannerADMgr>;
template class MetaAdManager<MetaAdFullscreenMgr>;
template class MetaAdManager<MetaAdInterstitialADMgr>;
template class MetaAdManager<MetaAdVideoADMgr>;

namespace {
// A development build's error line of an initialisation report.
void InitResult(bool debug, const std::string& error) {
  if (debug) engine::Log::Error(error);
}
}  // namespace

// ---- 803, the banner ----

void MetaAdBannerADMgr::MetaAdBannerAdShow(std::string) {
  DevLog("MetaAd Banner VideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}
void MetaAdBannerADMgr::MetaAdBannerAdClick(std::string) { DevLog("MetaAd Banner Clicked"); }
void MetaAdBannerADMgr::MetaAdBannerAdClosed() {
  DevLog("MetaAd BannerAdClosed");
  adevents::Close(*this, "ADVIDEO_CLOSE");
  // HandOver does nothing unless m_IsCompleted is set, and none of the banner's callbacks here
  // sets it.
  adevents::HandOver(*this);
  // Raised after the events, so code they run still sees the count without this close.
  ++closeCount;
}
// A failed show goes to the registry as a failed load (which retries).
void MetaAdBannerADMgr::MetaAdBannerAdShowFail(std::string codeAndMessage) {
  // Not passed to the registry when m_WhenLoadFailIsReload is false.
  adevents::LoadFail(*this, codeAndMessage);
}

// ---- 804, the full-screen video ----

void MetaAdFullscreenMgr::InitSDK() {
  // The override has to call the template's version itself, as that is what binds _plugin; the
  // test below relies on it.
  MetaAdManager<MetaAdFullscreenMgr>::InitSDK();
  if (_plugin) engine::Log::Info("MetaAdVideoADMgr Init");
}
void MetaAdFullscreenMgr::MetaFullAdInitResult(std::string error) { InitResult(m_IsDebug, error); }
void MetaAdFullscreenMgr::MetaAdFullAdLoaded(std::string message) { DevLog("MetaAd Reward LoadOk Msg:" + message); }
void MetaAdFullscreenMgr::MetaAdFullAdShow(std::string) {
  DevLog("MetaAd Reward VideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}
void MetaAdFullscreenMgr::MetaAdFullAdClick(std::string) { DevLog("MetaAd Reward VideoClicked"); }
void MetaAdFullscreenMgr::MetaAdFullAdClosed() {
  DevLog("MetaAd FullAdClosed");
  adevents::Close(*this, "ADVIDEO_CLOSE");
  // Has an effect only after a completion: complete then close requests one reward, and a close
  // alone or a second close requests none.
  adevents::HandOver(*this);
}
void MetaAdFullscreenMgr::MetaAdVideoAdComplete(std::string) {
  DevLog("MetaAd Reward VideoComplete");
  // The registry hears of the completion first, and only then is m_IsCompleted set.
  adevents::Complete(*this, "ADVideoComplete");
}
// Skipped is not completed: no reward, no reload.
void MetaAdFullscreenMgr::MetaAdFullAdSkip() { adevents::Skip(*this, "ADVIDEO_SKIP"); }
void MetaAdFullscreenMgr::MetaAdFullAdFailed(std::string codeAndMessage) { adevents::LoadFail(*this, codeAndMessage); }

// ---- 801, the interstitial ----

void MetaAdInterstitialADMgr::MetaAdInterAdShow(std::string) {
  DevLog("MetaAd inter VideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}
void MetaAdInterstitialADMgr::MetaAdInterAdClick(std::string) { DevLog("MetaAd Inter Clicked"); }
void MetaAdInterstitialADMgr::MetaAdInterAdClosed() {
  DevLog("MetaAd InterAdClosed");
  adevents::Close(*this, "ADVIDEO_CLOSE");
  adevents::HandOver(*this);
}
void MetaAdInterstitialADMgr::MetaAdInterAdShowFail(std::string codeAndMessage) {
  adevents::LoadFail(*this, codeAndMessage);
}

// ---- 802, the rewarded video ----

void MetaAdVideoADMgr::MetaAdInitResult(std::string error) { InitResult(m_IsDebug, error); }
void MetaAdVideoADMgr::MetaAdVideoAdLoaded(std::string message) { DevLog("MetaAd Reward LoadOk Msg:" + message); }
void MetaAdVideoADMgr::MetaAdVideoAdShow(std::string) {
  DevLog("MetaAd Reward VideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}
void MetaAdVideoADMgr::MetaAdVideoAdClick(std::string) { DevLog("MetaAd Reward VideoClicked"); }
void MetaAdVideoADMgr::MetaAdVideoAdClosed() {
  DevLog("MetaAd ADVideoClose");
  adevents::Close(*this, "ADVIDEO_CLOSE");
  // The flag is cleared even when no listener lives, so the reward request is not repeated at a
  // later close.
  adevents::HandOver(*this);
}
void MetaAdVideoADMgr::MetaAdVideoAdComplete(std::string) {
  DevLog("MetaAd Reward VideoComplete");
  adevents::Complete(*this, "ADVideoComplete");
}
// Leaves m_IsCompleted untouched, so a skip by itself leads to no reward at the close.
void MetaAdVideoADMgr::MetaAdVideoAdSkiped(std::string) { adevents::Skip(*this, "ADVideoSkip"); }
void MetaAdVideoADMgr::MetaAdVideoAdFailed(std::string codeAndMessage) { adevents::LoadFail(*this, codeAndMessage); }

void RegisterMetaAdManagersTypes() {
  // The callbacks differ in name and number, so each class lists its own; a new callback has to be
  // added to its class's list to be registered.
  ARENA_REGISTER_TYPE(MetaAdBannerADMgr, ARENA_METHOD(MetaAdBannerAdShow), ARENA_METHOD(MetaAdBannerAdClick),
                      ARENA_METHOD(MetaAdBannerAdClosed), ARENA_METHOD(MetaAdBannerAdShowFail));
  ARENA_REGISTER_TYPE(MetaAdFullscreenMgr, ARENA_METHOD(MetaFullAdInitResult), ARENA_METHOD(MetaAdFullAdLoaded),
                      ARENA_METHOD(MetaAdFullAdShow), ARENA_METHOD(MetaAdFullAdClick), ARENA_METHOD(MetaAdFullAdClosed),
                      ARENA_METHOD(MetaAdVideoAdComplete), ARENA_METHOD(MetaAdFullAdSkip),
                      ARENA_METHOD(MetaAdFullAdFailed));
  ARENA_REGISTER_TYPE(MetaAdInterstitialADMgr, ARENA_METHOD(MetaAdInterAdShow), ARENA_METHOD(MetaAdInterAdClick),
                      ARENA_METHOD(MetaAdInterAdClosed), ARENA_METHOD(MetaAdInterAdShowFail));
  ARENA_REGISTER_TYPE(MetaAdVideoADMgr, ARENA_METHOD(MetaAdInitResult), ARENA_METHOD(MetaAdVideoAdLoaded),
                      ARENA_METHOD(MetaAdVideoAdShow), ARENA_METHOD(MetaAdVideoAdClick),
                      ARENA_METHOD(MetaAdVideoAdClosed), ARENA_METHOD(MetaAdVideoAdComplete),
                      ARENA_METHOD(MetaAdVideoAdSkiped), ARENA_METHOD(MetaAdVideoAdFailed));
}
