/*
 * Carries out the XM managers' work in both directions. InitSDK binds the Java bridge into
 * _ttADJC, and loading, showing and cache questions then go out as calls named by T's constants.
 * The callbacks come back through the small methods of each class into the helpers here, which
 * raise the matching ad event or write a log line. InitSDK has to come before ADLoad, which does
 * nothing without a bridge handle. The end of the file instantiates the template for the five
 * managers and registers their callbacks.
 */
#include "platform/ads/managers/XMADMgrs.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ManagerEvents.h"

using engine::LogLevel;

namespace {
constexpr const char* kBridge = "com.vemb.xiaomiad.XiaoMiADBridge";
}  // namespace

// Its own sequence: "Init" with three arguments and never a debug switch.
template <class T>
void XMADMgr<T>::InitSDK() {
  // AppKey is read at this moment, so a key set afterwards does not reach the bridge until InitSDK
  // runs again.
  _ttADJC = this->BindBridge({kBridge,
                              DebugSwitch::Never,
                              {AppKey, std::string()},
                              "[XMADMgr] init sdk fail.",
                              {LogLevel::Error, "XMADMgr init error: "},
                              "Init"});
  if (T::kInitNotSupported) engine::Log::Info(this->name() + "InitSDK Not Support!");
}

template <class T>
void XMADMgr<T>::ADLoad(const std::string&, bool useCount) {
  // LoadBudget stands first and is therefore consulted even when there is no bridge; swapping the
  // two tests would skip it in that case.
  if (!this->LoadBudget(useCount) || !_ttADJC) return;
  std::vector<android::Value> args{this->PosID};
  // The native load takes a second argument, false, while the other types send the position id
  // alone. The list has to match the parameters of the Java method.
  if constexpr (T::kType == EADSDKType::XMNative) args.emplace_back(false);
  this->BridgeTell(_ttADJC, T::kLoad, std::move(args), {LogLevel::Error, this->name() + " ADLoad Error: "});
}

template <class T>
bool XMADMgr<T>::ADShow() {
  // The base step runs for every type, even one without a show call, and its result is dropped.
  CADManager<T>::ADShow();
  // Tests the first character: an empty name means the type has no show call, and only a line is
  // logged.
  if (*T::kShow)
    this->BridgeTell(_ttADJC, T::kShow, {}, {LogLevel::Error, this->name() + " ADShow Error: "});
  else
    engine::Log::Info(this->name() + "ADLoad不支持平台");
  return false;  // whatever the bridge does, the manager never says it showed
}

template <class T>
bool XMADMgr<T>::HasCached() {
  // A type without a cache method is answered by HasCachedAll, which logs and says false without
  // asking the bridge.
  if (!*T::kCache) return HasCachedAll();
  return this->BridgeAsk(_ttADJC, T::kCache, {LogLevel::Error, this->name() + "[HasCachedAll] error: "});
}

template <class T>
bool XMADMgr<T>::HasCachedAll() {
  engine::Log::Info(this->name() + " Not Support!");
  return false;
}

template <class T>
void XMADMgr<T>::LoadedOk() {
  // The cast is valid because each manager derives from the template instantiated with itself; it
  // hands the event helper the concrete class.
  adevents::LoadOk(static_cast<T&>(*this), "");
  // The native manager's line is written in every build.
  if (this->m_IsDebug || T::kType == EADSDKType::XMNative) engine::Log::Info(this->name() + "OnADLoadOk");
}

template <class T>
void XMADMgr<T>::LoadError(const std::string& code) {
  adevents::LoadFailAlways(static_cast<T&>(*this), code);
  engine::Log::Write(T::kType == EADSDKType::XMBanner ? LogLevel::Error : LogLevel::Info,
                     this->name() + "LoadFail:" + code);
}

template <class T>
void XMADMgr<T>::Shown() {
  adevents::Show(static_cast<T&>(*this), "");
}
template <class T>
void XMADMgr<T>::Clicked() {
  adevents::Clicked(static_cast<T&>(*this), "");
}
template <class T>
void XMADMgr<T>::Skipped() {
  adevents::Skip(static_cast<T&>(*this), "");
}
template <class T>
void XMADMgr<T>::Completed() {
  adevents::CompleteUnmarked(static_cast<T&>(*this), "");
}
template <class T>
void XMADMgr<T>::Closed() {
  adevents::Close(static_cast<T&>(*this), "ADVIDEO_CLOSE");
}
template <class T>
void XMADMgr<T>::ShowFailed(const char* what, const std::string& text) {
  // Only logs. No ad event is raised, so a listener that waits for events hears nothing of a
  // failed show.
  engine::Log::Error(this->name() + what + text);
}

// The template bodies live in this source file, so a new manager needs its own line here or its
// users fail to link.
template class XMADMgr<XMBannerADMgr>;
template class XMADMgr<XMInterstitialADMgr>;
template class XMADMgr<XMVideoADMgr>;
template class XMADMgr<XMNativeADMgr>;
template class XMADMgr<XMSplashADMgr>;

void RegisterXMADMgrsTypes() {
  ARENA_REGISTER_TYPE(XMBannerADMgr, ARENA_METHOD(BannerLoadOk), ARENA_METHOD(BannerLoadError),
                      ARENA_METHOD(BannerShow), ARENA_METHOD(BannerClick), ARENA_METHOD(OnADSkip),
                      ARENA_METHOD(OnADComplete), ARENA_METHOD(BannerClose), ARENA_METHOD(BannerShowFail));
  ARENA_REGISTER_TYPE(XMInterstitialADMgr, ARENA_METHOD(InterLoadOk), ARENA_METHOD(InterLoadError),
                      ARENA_METHOD(InterShow), ARENA_METHOD(InterClicked), ARENA_METHOD(InterSkipped),
                      ARENA_METHOD(InterVideoComplete), ARENA_METHOD(InterClosed), ARENA_METHOD(InterShowFail));
  ARENA_REGISTER_TYPE(XMVideoADMgr, ARENA_METHOD(RewardAdLoadOk), ARENA_METHOD(RewardAdLoadError),
                      ARENA_METHOD(RewardAdShow), ARENA_METHOD(RewardAdClick), ARENA_METHOD(RewardAdSkipped),
                      ARENA_METHOD(RewardAdReward), ARENA_METHOD(RewardAdClosed), ARENA_METHOD(RewardAdShowFail));
  // LoadError means the native class's own public method, which hides the protected helper of the
  // same name in the template.
  ARENA_REGISTER_TYPE(XMNativeADMgr, ARENA_METHOD(LoadOk), ARENA_METHOD(LoadError), ARENA_METHOD(AdShow),
                      ARENA_METHOD(AdClick), ARENA_METHOD(ADError));
  // The splash manager lists no callback for a finished load or a completion, so neither event
  // comes from it.
  ARENA_REGISTER_TYPE(XMSplashADMgr, ARENA_METHOD(SplashLoadError), ARENA_METHOD(SplashShow),
                      ARENA_METHOD(SplashClicked), ARENA_METHOD(SplashSkip), ARENA_METHOD(SplashClose));
}
