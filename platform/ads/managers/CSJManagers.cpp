/*
 * Drives five ad managers over one Java bridge class. Each binds in `InitSDK`, loads if its budget
 * allows, and asks or tells the bridge to show; the bridge then calls the registered methods,
 * which turn its news into `adevents` calls. The full-screen video and the new interstitial use
 * the same bridge methods and differ in their ids, style and callback names. The three video-like
 * managers hand over to the listener on close; the banner and the older interstitial just report
 * the close.
 */
#include "platform/ads/managers/CSJManagers.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ManagerEvents.h"

namespace {

// The key is copied into the binding when `InitSDK` runs, so `SetAPPKEY` must come before it. The
// debug switch is on in development here, where the ADUnion binding uses `Always`.
BridgeBinding Binding(const std::string& key, const char* displayName) {
  return {csj::kBridgeClass,
          DebugSwitch::InDevelopment,
          {key, std::string(displayName)},
          "[TTADMgr] init sdk fail.",
          {engine::LogLevel::Warning, "[TTADMgr] init sdk fail: "}};
}

// A call whose failure has no text of its own: the object and the message.
BridgeFailText Plain(const engine::Component& m) { return {engine::LogLevel::Error, m.name() + ": "}; }

}  // namespace

// ---- 401, the rewarded video ----

void CSJRewardADMgr::InitSDK() { _ttADJC = BindBridge(Binding(APPID, "Moskarin")); }

void CSJRewardADMgr::ADLoad(const std::string& userId, bool useCount) {
  // A refused budget ends the load with nothing sent.
  if (!LoadBudget(useCount)) return;
  // Passes on the caller's user; the other four loads leave that parameter unnamed and send none.
  BridgeTell(_ttADJC, "loadAd", {ADUINTREWARD, 2, userId}, Plain(*this));
}

// Asks instead of tells: the result is the bridge's own answer. The base's `ADShow` isn't run,
// unlike in `ShowOnce`.
bool CSJRewardADMgr::ADShow() { return BridgeAsk(_ttADJC, "showAd", Plain(*this)); }

bool CSJRewardADMgr::HasCachedAll() {
  return BridgeAsk(_ttADJC, "hasCachedFinished", {engine::LogLevel::Error, "[CSJ Reward HasCachedAll] error: "});
}

void CSJRewardADMgr::TTADVideoShow() {
  DevLog("TTADVideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}

void CSJRewardADMgr::TTADVideoClose() {
  DevLog("TTADVideoClose");
  // The close event goes out before the hand-over, so what the listener does next can't come ahead
  // of it.
  adevents::Close(*this, "ADVIDEO_CLOSE");
  adevents::HandOver(*this);
}

void CSJRewardADMgr::TTADVideoComplete() {
  DevLog("TTADVideoComplete");
  adevents::Complete(*this, "ADVideoComplete");
}

// A skipped video counts as watched: it earns its reward.
void CSJRewardADMgr::TTADVideoSkip() {
  // Goes through `TTADVideoComplete`, so a skip logs two lines, the skip and the completion, and
  // raises one completion event.
  DevLog("TTADVideoSkip");
  TTADVideoComplete();
}

// The bridge's own text becomes the event's message; 402 and 405 replace theirs with a fixed one.
void CSJRewardADMgr::TTADLoadFail(std::string codeAndMessage) { adevents::LoadFail(*this, codeAndMessage); }
// No event for a finished load: `HasCachedAll` asks the bridge when someone wants to know.
void CSJRewardADMgr::TTADLoadOk() { DevLog("TTADLoadOk"); }
void CSJRewardADMgr::TTADClicked() { DevLog("TTADClicked"); }

// ---- 402 and 405, the full-screen methods ----

namespace {

// Answers the bridge's show and writes the answer down; the completed flag
// stays as it is.
template <class M>
bool ShowFullScreen(M& m) {
  // A template because each manager declares its own `_ttADJC`, so there is no common base type to
  // take it from.
  const bool shown = M::BridgeAsk(m._ttADJC, "showFullScreenAd", Plain(m));
  engine::Log::Info(m.name() + " showFullScreenAd:" + (shown ? "true" : "false"));
  return shown;
}

// Shared by 402 and 405, so the text names the kind of call and not the manager that made it.
const BridgeFailText kFullScreenCache{engine::LogLevel::Error, "[CSJ FullScreen HasCachedAll] error: "};

// The banner's and the interstitial's show: the base's, then one call.
template <class M>
bool ShowOnce(M& m, const char* method) {
  // The qualified call runs the base's version. A plain m.ADShow() would reach the manager's
  // override, which calls this function again without end.
  m.CADManager<M>::ADShow();
  return M::BridgeTell(m._ttADJC, method, {}, {engine::LogLevel::Error, m.name() + " ADShow Error:"});
}

// The object's name is joined directly to the text: "CSJBannerADMgr" gives "CSJBannerADMgrADLoad
// Error: ". Failed loads of the banner and the interstitial are logged as information; those using
// `Plain` are errors.
BridgeFailText LoadError(const engine::Component& m) { return {engine::LogLevel::Info, m.name() + "ADLoad Error: "}; }

}  // namespace

void CSJFullscreenADMgr::InitSDK() { _ttADJC = BindBridge(Binding(APPID, "Tellumbra")); }
void CSJFullscreenADMgr::ADLoad(const std::string&, bool useCount) {
  // The budget is asked first; the bridge is called just when it agrees. The unit id is read now,
  // so a changed one counts from this load.
  if (LoadBudget(useCount)) BridgeTell(_ttADJC, "loadFullScreenAd", {ADUINTFULL, 2}, Plain(*this));
}
bool CSJFullscreenADMgr::ADShow() { return ShowFullScreen(*this); }
bool CSJFullscreenADMgr::HasCachedAll() { return BridgeAsk(_ttADJC, "hasFullScreenCachedFinished", kFullScreenCache); }

void CSJFullscreenADMgr::TTFullADVideoShow() {
  DevLog("TTFullADVideoShow");
  // Raised when the bridge reports the showing, not when `ADShow` is called.
  adevents::Show(*this, "ADVIDEO_SHOW");
}
void CSJFullscreenADMgr::TTFullADVideoClose() {
  DevLog("TTFullADVideoClose");
  // Close, then hand-over, as in the rewarded video.
  adevents::Close(*this, "ADVIDEO_CLOSE");
  adevents::HandOver(*this);
}
void CSJFullscreenADMgr::TTFullADVideoComplete() {
  DevLog("TTFullADVideoComplete");
  adevents::Complete(*this, "ADVideoComplete");
}
// A skipped full-screen video counts as watched.
void CSJFullscreenADMgr::TTFullADVideoSkip() {
  DevLog("TTFullADVideoSkip");
  // Raises the event directly and not through `TTFullADVideoComplete`, so the log holds the skip
  // alone. A change to what completion does must be made in both methods.
  adevents::Complete(*this, "ADVideoComplete");
}
// The bridge's text is not passed on: one fixed message.
void CSJFullscreenADMgr::TTFullADLoadFail(std::string) { adevents::LoadFail(*this, "ADVideoLoadFail"); }
void CSJFullscreenADMgr::TTFullADLoadOk() { DevLog("TTFullADLoadOk"); }
void CSJFullscreenADMgr::TTFullADVideoClicked() { DevLog("TTFullADVideoClicked"); }

// The binding differs from 402's in the key it takes. Each manager keeps a handle of its own,
// though both call the same bridge methods.
void CSJNewInterstitialADMgr::InitSDK() { _ttADJC = BindBridge(Binding(AppKey, "Tellumbra")); }
void CSJNewInterstitialADMgr::ADLoad(const std::string&, bool useCount) {
  // Logged before the budget is asked, so this line also appears for a load that is then refused.
  engine::Log::Info(name() + " loadAd");
  // The same bridge method as 402, with this manager's own `PosID` in place of `ADUINTFULL`.
  if (LoadBudget(useCount)) BridgeTell(_ttADJC, "loadFullScreenAd", {PosID, 2}, Plain(*this));
}
bool CSJNewInterstitialADMgr::ADShow() { return ShowFullScreen(*this); }
bool CSJNewInterstitialADMgr::HasCachedAll() {
  return BridgeAsk(_ttADJC, "hasFullScreenCachedFinished", kFullScreenCache);
}

// The callbacks have names of their own, so news for 405 isn't mistaken for news for 402 despite
// the shared methods.
void CSJNewInterstitialADMgr::TTNewInterADVideoShow() {
  DevLog("TTNewInterADVideoShow");
  adevents::Show(*this, "ADVIDEO_SHOW");
}
void CSJNewInterstitialADMgr::TTNewInterADVideoClose() {
  DevLog("TTNewInterADVideoClose");
  // The event again precedes the hand-over to the listener.
  adevents::Close(*this, "ADVIDEO_CLOSE");
  adevents::HandOver(*this);
}
void CSJNewInterstitialADMgr::TTNewInterADVideoComplete() {
  DevLog("TTNewInterADVideoComplete");
  adevents::Complete(*this, "ADVideoComplete");
}
void CSJNewInterstitialADMgr::TTNewInterADVideoSkip() {
  DevLog("TTNewInterADVideoSkip");
  // A skip earns the same completion event as a video watched to its end.
  adevents::Complete(*this, "ADVideoComplete");
}
// The bridge's text is ignored in favour of the fixed message.
void CSJNewInterstitialADMgr::TTNewInterADLoadFail(std::string) { adevents::LoadFail(*this, "ADVideoLoadFail"); }
void CSJNewInterstitialADMgr::TTNewInterADLoadOk() { DevLog("TTNewInterADLoadOk"); }
void CSJNewInterstitialADMgr::TTNewInterADVideoClicked() { DevLog("TTNewInterADVideoClicked"); }

// ---- 403, the banner ----

void CSJBannerADMgr::InitSDK() { _ttADJC = BindBridge(Binding(APPID, "Tellumbra")); }
void CSJBannerADMgr::ADLoad(const std::string&, bool useCount) {
  // One argument, the banner's unit id. Nothing is sent when the budget refuses.
  if (LoadBudget(useCount)) BridgeTell(_ttADJC, "loadBanner", {ADUINT}, LoadError(*this));
}
// True once "showBanner" went out, whatever the bridge does then.
bool CSJBannerADMgr::ADShow() { return ShowOnce(*this, "showBanner"); }
// The way to take the banner down from the game's side. It raises no event itself; that is left to
// `OnADClose`, when the bridge calls it.
void CSJBannerADMgr::ADClose() {
  BridgeTell(_ttADJC, "closeBanner", {}, {engine::LogLevel::Error, name() + " ADClose Error:"});
}
bool CSJBannerADMgr::HasCachedAll() {
  return BridgeAsk(_ttADJC, "hasBannerCachedFinished", {engine::LogLevel::Error, name() + "[HasCachedAll] error: "});
}

void CSJBannerADMgr::OnADShow() {
  DevLog("OnADShow");
  adevents::Show(*this, "");
}
// A banner hands nothing to the listener.
void CSJBannerADMgr::OnADClose() {
  DevLog("OnADClose");
  adevents::Close(*this, "ADVIDEO_CLOSE");
}
void CSJBannerADMgr::OnADComplete() {
  DevLog("OnADComplete");
  adevents::Complete(*this, "");
}
void CSJBannerADMgr::OnADLoadFail(std::string codeAndMessage) {
  // The event gets the bridge's full text in any build; the extra log line needs the debug flag.
  adevents::LoadFail(*this, codeAndMessage);
  if (m_IsDebug) engine::Log::Info(codeAndMessage);
}
void CSJBannerADMgr::OnADLoadOk() {
  // The banner and the interstitial report a finished load as an event, where the three video-like
  // managers log it and no more.
  adevents::LoadOk(*this, "ADVIDEO_LOAD_SUCCESS");
  DevLog("OnADLoadOk");
}
void CSJBannerADMgr::OnADClicked() { DevLog("OnADClicked"); }

// ---- 404, the interstitial ----

void CSJInterstitialADMgr::InitSDK() { _ttADJC = BindBridge(Binding(AppKey, "Tellumbra")); }
void CSJInterstitialADMgr::ADLoad(const std::string&, bool useCount) {
  // Written before the budget check, so it marks the request and not a load that went out.
  engine::Log::Info(name() + " loadAd");
  if (LoadBudget(useCount)) BridgeTell(_ttADJC, "loadInteraction", {PosID}, LoadError(*this));
}
// Runs the base's show and then sends the call. As with the banner, true doesn't mean that the ad
// appeared.
bool CSJInterstitialADMgr::ADShow() { return ShowOnce(*this, "showInteractionAd"); }
bool CSJInterstitialADMgr::HasCachedAll() {
  return BridgeAsk(_ttADJC, "hasInteractionFinished",
                   {engine::LogLevel::Error, "[CSJ Interaction HasCachedAll] error: "});
}

void CSJInterstitialADMgr::TTInteractionShowed() {
  DevLog("TTInteractionShowed");
  adevents::Show(*this, "");
}
void CSJInterstitialADMgr::TTInteractionClosed() {
  DevLog("TTInteractionClosed");
  // No hand-over follows: a listener waiting for one gets nothing from this manager.
  adevents::Close(*this, "ADVIDEO_CLOSE");
}
// Rendered counts as completed: the registry reloads at once.
void CSJInterstitialADMgr::TTInteractionRenderSuccess() {
  DevLog("TTInteractionRenderSuccess");
  adevents::Complete(*this, "ADVideoComplete");
}
void CSJInterstitialADMgr::TTInteractionLoadFail(std::string codeAndMessage) {
  // Passes the bridge's text on, as the rewarded video and the banner do.
  adevents::LoadFail(*this, codeAndMessage);
}
void CSJInterstitialADMgr::TTInteractionLoadOk() {
  // The event goes first, so whatever it triggers is logged ahead of this method's own line.
  adevents::LoadOk(*this, "ADVIDEO_LOAD_SUCCESS");
  DevLog("TTInteractionLoadOk");
}
// A click is logged and raises no event, here as in the other four managers.
void CSJInterstitialADMgr::TTInteractionOnClicked() { DevLog("TTInteractionOnClicked"); }

void RegisterCSJManagersTypes() {
  // A callback missing from these lists can't be found by its name, so a new one needs an entry as
  // well as a declaration. The overrides are left out because they are called through the base
  // class.
  ARENA_REGISTER_TYPE(CSJRewardADMgr, ARENA_METHOD(TTADVideoShow), ARENA_METHOD(TTADVideoClose),
                      ARENA_METHOD(TTADVideoComplete), ARENA_METHOD(TTADVideoSkip), ARENA_METHOD(TTADLoadFail),
                      ARENA_METHOD(TTADLoadOk), ARENA_METHOD(TTADClicked));
  ARENA_REGISTER_TYPE(CSJFullscreenADMgr, ARENA_METHOD(TTFullADVideoShow), ARENA_METHOD(TTFullADVideoClose),
                      ARENA_METHOD(TTFullADVideoComplete), ARENA_METHOD(TTFullADVideoSkip),
                      ARENA_METHOD(TTFullADLoadFail), ARENA_METHOD(TTFullADLoadOk), ARENA_METHOD(TTFullADVideoClicked));
  ARENA_REGISTER_TYPE(CSJBannerADMgr, ARENA_METHOD(OnADShow), ARENA_METHOD(OnADClose), ARENA_METHOD(OnADComplete),
                      ARENA_METHOD(OnADLoadFail), ARENA_METHOD(OnADLoadOk), ARENA_METHOD(OnADClicked));
  ARENA_REGISTER_TYPE(CSJInterstitialADMgr, ARENA_METHOD(TTInteractionShowed), ARENA_METHOD(TTInteractionClosed),
                      ARENA_METHOD(TTInteractionRenderSuccess), ARENA_METHOD(TTInteractionLoadFail),
                      ARENA_METHOD(TTInteractionLoadOk), ARENA_METHOD(TTInteractionOnClicked));
  ARENA_REGISTER_TYPE(CSJNewInterstitialADMgr, ARENA_METHOD(TTNewInterADVideoShow),
                      ARENA_METHOD(TTNewInterADVideoClose), ARENA_METHOD(TTNewInterADVideoComplete),
                      ARENA_METHOD(TTNewInterADVideoSkip), ARENA_METHOD(TTNewInterADLoadFail),
                      ARENA_METHOD(TTNewInterADLoadOk), ARENA_METHOD(TTNewInterADVideoClicked));
}
