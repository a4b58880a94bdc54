/*
 * Runs three kinds of ad over one Java bridge class. `InitSDK` must come first, since it fills the
 * `_plugin` that loads, shows and cache questions go through. The ad's progress comes back as
 * calls to the registered methods, which log it and pass what matters on through `adevents`.
 * Banner, interstitial and video differ in their bridge method names, in which steps become
 * events, and in whether a close also hands over to the listener.
 */
#include "platform/ads/managers/ADUnionADMgrs.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ManagerEvents.h"

using engine::LogLevel;

namespace {

// Debug switched in every build, then a bind with two arguments.
BridgeBinding Binding(const std::string& appId, const std::string& failurePrefix) {
  // The values are positional and must keep the order of `BridgeBinding`'s fields. The app id is
  // taken when `InitSDK` runs; a later `SetAPPKEY` changes the manager's field but not this
  // binding.
  return {"com.vemb.adunion.AdUnionBridge",
          DebugSwitch::Always,
          {appId},
          "Can't find AdUnionBridge",
          {LogLevel::Error, failurePrefix}};
}

}  // namespace

// ---- banner (503)

void ADUnionBannerADMgr::InitSDK() { _plugin = BindBridge(Binding(APPID, name() + " init error: ")); }

void ADUnionBannerADMgr::ADLoad(const std::string& userId, bool useCount) {
  (void)userId;  // the bridge's load takes no user
  // Asked before anything goes out: a refused load ends here with no log line and no bridge call.
  if (!LoadBudget(useCount)) return;
  engine::Log::Info(name() + " loadAd");
  // The id is read at each load, so a new `SetPOSID` counts from the next one.
  BridgeTell(_plugin, "adLoadBanner", {VIDEO_POSID}, {LogLevel::Info, name() + "ADLoad Error: "});
}

bool ADUnionBannerADMgr::ADShow() {
  engine::Log::Info("Adunion adShowBanner");
  // The qualified name runs the base's version and not this override again. Its result is dropped;
  // the caller gets the answer of the bridge call.
  CADManager::ADShow();
  // Sent without asking for a cached ad first, where the interstitial and the video go through
  // `ShowIfCached`.
  return BridgeTell(_plugin, "adShowBanner", {}, {LogLevel::Error, name() + " ADShow Error:"});
}

bool ADUnionBannerADMgr::HasCachedAll() {
  return BridgeAsk(_plugin, "hasBannerCachedFinished", {LogLevel::Error, name() + "[HasCachedAll] error: "});
}

void ADUnionBannerADMgr::OnADShow() {
  DevLog("OnADShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}

void ADUnionBannerADMgr::OnADClose() {
  // A banner's close is no event: the policy hears nothing of it.
  DevLog("OnADClose");
}

void ADUnionBannerADMgr::OnADComplete() {
  DevLog("OnADComplete");
  adevents::Complete(*this, "ADVideoComplete");
}

void ADUnionBannerADMgr::OnADLoadFail(std::string message) {
  // The event carries a fixed text. The bridge's own message goes to the log alone, and there only
  // with the debug flag set.
  adevents::LoadFail(*this, "ADVideoLoadFail");
  if (m_IsDebug) engine::Log::Info(message);
}

void ADUnionBannerADMgr::OnADLoadOk() {
  // Of the three managers here, the banner is the one that reports a finished load as an event;
  // the other two just log it.
  adevents::LoadOk(*this, "ADVIDEO_LOAD_SUCCESS");
  DevLog("OnADLoadOk");
}

void ADUnionBannerADMgr::OnADClicked() { DevLog("OnADClicked"); }

// ---- interstitial (501)

void ADUnionInterstitialADMgr::InitSDK() {
  _plugin = BindBridge(Binding(APPID, "ADUnionInterstitialADMgr init error: "));
}

void ADUnionInterstitialADMgr::ADLoad(const std::string& userId, bool useCount) {
  (void)userId;  // the bridge's load takes no user
  // The same gate as the banner's: a refusal leaves the bridge untouched.
  if (!LoadBudget(useCount)) return;
  engine::Log::Info(name() + " loadAd");
  BridgeTell(_plugin, "adLoadInterstitialAd", {VIDEO_POSID},
             {LogLevel::Info, "ADUnionInterstitialADMgr ADLoad Error: "});
}

bool ADUnionInterstitialADMgr::ADShow() {
  engine::Log::Info("Adunion adShowInterstitialAd");
  CADManager::ADShow();
  // The user sent here is the manager's own field, not the one given to `ADLoad`, which is dropped
  // there.
  return ShowIfCached(_plugin, _userId, "adShowInterstitialAd",
                      {LogLevel::Error, "ADUnionInterstitialADMgr ADShow Error:"});
}

bool ADUnionInterstitialADMgr::HasCached() {
  // The bridge is asked anew each time; no flag is kept here that a callback would have to update.
  return BridgeAsk(_plugin, "hasInterstitialCachedFinished",
                   {LogLevel::Error, "ADUnionInterstitialADMgr HasCached Error:"});
}

// Logged as an error whatever the text says and whatever the debug flag is; the video manager's
// counterpart checks the flag.
void ADUnionInterstitialADMgr::AdUnionInitResult(std::string error) { engine::Log::Error(error); }

void ADUnionInterstitialADMgr::AdInterstitialLoaded(std::string message) { DevLog("ADUnion FullADLoadOk:" + message); }

void ADUnionInterstitialADMgr::AdInterstitialShow(std::string) {
  DevLog("ADUnion FullADVideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}

void ADUnionInterstitialADMgr::AdInterstitialClick(std::string) { DevLog("ADUnion FullADVideoClicked"); }

void ADUnionInterstitialADMgr::AdInterstitialClosed() {
  DevLog("ADUnion FullADVideoClose");
  // The close is reported before the hand-over, so whatever the listener starts comes after the
  // close event.
  adevents::Close(*this, "ADVIDEO_CLOSE");
  adevents::HandOver(*this);
}

void ADUnionInterstitialADMgr::AdInterstitialComplete(std::string) {
  DevLog("ADUnion FullADVideoComplete");
  // Completion raises its event and no more: the hand-over waits for `AdInterstitialClosed`.
  adevents::Complete(*this, "ADVideoComplete");
}

void ADUnionInterstitialADMgr::AdInterstitialShowFail(std::string) {}

// The bridge's message is dropped; listeners to the event see the same text for each failure.
void ADUnionInterstitialADMgr::AdInterstitialLoadFailed(std::string) { adevents::LoadFail(*this, "ADVideoLoadFail"); }

// ---- rewarded video (502)

void ADUnionVideoADMgr::InitSDK() { _plugin = BindBridge(Binding(APPID, "ADUnionVideoADMgr init error: ")); }

void ADUnionVideoADMgr::ADLoad(const std::string& userId, bool useCount) {
  (void)userId;  // the bridge's load takes no user
  // Nothing is logged or sent when the budget refuses.
  if (!LoadBudget(useCount)) return;
  engine::Log::Info("ADUnionVideoADMgr loadAd");
  BridgeTell(_plugin, "adLoadVideoAd", {VIDEO_POSID}, {LogLevel::Info, "ADUnionVideoADMgr ADLoad Error: "});
}

bool ADUnionVideoADMgr::ADShow() {
  engine::Log::Info(name() + " loadAd");
  CADManager::ADShow();
  // As with the interstitial, the show depends on a cached ad and carries the `_userId` field.
  return ShowIfCached(_plugin, _userId, "adShowVideoAd", {LogLevel::Error, "ADUnionVideoADMgr ADShow Error:"});
}

bool ADUnionVideoADMgr::HasCached() {
  return BridgeAsk(_plugin, "hasVideoAdCachedFinished", {LogLevel::Error, "ADUnionVideoADMgr HasCached Error:"});
}

void ADUnionVideoADMgr::AdUnionInitResult(std::string error) {
  // The text is logged at error level, but just while debugging.
  if (m_IsDebug) engine::Log::Error(error);
}

void ADUnionVideoADMgr::AdUnionVideoAdLoaded(std::string message) { DevLog("ADUnion Reward LoadOk Msg:" + message); }

void ADUnionVideoADMgr::AdUnionVideoAdShow(std::string) {
  DevLog("ADUnion Reward VideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}

void ADUnionVideoADMgr::AdUnionVideoAdClick(std::string) { DevLog("ADUnion Reward VideoClicked"); }

void ADUnionVideoADMgr::AdUnionVideoAdClosed() {
  DevLog("ADUnion ADVideoClose");
  // Close first, then the hand-over, in the same order as the interstitial.
  adevents::Close(*this, "ADVIDEO_CLOSE");
  adevents::HandOver(*this);
}

void ADUnionVideoADMgr::AdUnionVideoAdComplete(std::string) {
  DevLog("ADUnion Reward VideoComplete");
  // Reported while the ad may still be open; the listener's turn comes with
  // `AdUnionVideoAdClosed`.
  adevents::Complete(*this, "ADVideoComplete");
}

void ADUnionVideoADMgr::AdUnionVideoAdShowFail(std::string) {}

void ADUnionVideoADMgr::AdUnionVideoAdFailed(std::string) { adevents::LoadFail(*this, "ADVideoLoadFail"); }

void RegisterADUnionADMgrsTypes() {
  // Nothing in the three classes calls these methods itself; registration makes them reachable by
  // name. Renaming or dropping one must go together with the name its caller uses. `InitSDK`,
  // `ADLoad` and `ADShow` aren't listed because they are reached as virtual methods.
  ARENA_REGISTER_TYPE(ADUnionBannerADMgr, ARENA_METHOD(OnADShow), ARENA_METHOD(OnADClose), ARENA_METHOD(OnADComplete),
                      ARENA_METHOD(OnADLoadFail), ARENA_METHOD(OnADLoadOk), ARENA_METHOD(OnADClicked));
  ARENA_REGISTER_TYPE(ADUnionInterstitialADMgr, ARENA_METHOD(AdUnionInitResult), ARENA_METHOD(AdInterstitialLoaded),
                      ARENA_METHOD(AdInterstitialShow), ARENA_METHOD(AdInterstitialClick),
                      ARENA_METHOD(AdInterstitialClosed), ARENA_METHOD(AdInterstitialComplete),
                      ARENA_METHOD(AdInterstitialShowFail), ARENA_METHOD(AdInterstitialLoadFailed));
  ARENA_REGISTER_TYPE(ADUnionVideoADMgr, ARENA_METHOD(AdUnionInitResult), ARENA_METHOD(AdUnionVideoAdLoaded),
                      ARENA_METHOD(AdUnionVideoAdShow), ARENA_METHOD(AdUnionVideoAdClick),
                      ARENA_METHOD(AdUnionVideoAdClosed), ARENA_METHOD(AdUnionVideoAdComplete),
                      ARENA_METHOD(AdUnionVideoAdShowFail), ARENA_METHOD(AdUnionVideoAdFailed));
}
