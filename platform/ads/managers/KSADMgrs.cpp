/*
 * Runs KS full-screen, interstitial and reward ads over one Java bridge. InitSDK binds it with the
 * app key and has to come first, as the show and the cache test go through the handle it stores.
 * What follows a show arrives at the callbacks, which raise the registry's events under the
 * concrete manager's type.
 */
#include "platform/ads/managers/KSADMgrs.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ManagerEvents.h"

using engine::LogLevel;

namespace {
constexpr const char* kBridge = "com.vemb.kssdk.KSADBridge";
constexpr const char* kInitFailure = "[KSADMgr] init sdk fail: ";
}  // namespace

template <class T>
void KSADMgr<T>::InitSDK() {
  _ttADJC = this->BindBridge(
      {kBridge, DebugSwitch::InDevelopment, {AppKey}, "[KSADMgr] init sdk fail.", {LogLevel::Warning, kInitFailure}});
}

template <class T>
bool KSADMgr<T>::ADShow() {
  CADManager<T>::ADShow();
  // The position id goes out with the show because ADLoad makes no bridge call that could have
  // sent it.
  return this->BridgeTell(_ttADJC, T::kLoadAndShow, {PosID}, {LogLevel::Info, this->name() + "ADLoad Error: "});
}

template <class T>
bool KSADMgr<T>::HasCachedAll() {
  // One method name serves all three classes, so the question does not say which kind of ad is
  // meant.
  return this->BridgeAsk(_ttADJC, "hasCachedFinished", {LogLevel::Error, this->name() + "[HasCachedAll] error: "});
}

template <class T>
void KSADMgr<T>::OnADLoadOk() {
  adevents::LoadOk(static_cast<T&>(*this), "");
  if (this->m_IsDebug) engine::Log::Info(this->name() + "OnADLoadOk");
}

template <class T>
void KSADMgr<T>::OnADLoadFail(std::string code) {
  // Reported whatever m_WhenLoadFailIsReload holds, with the bridge's code as the message.
  adevents::LoadFailAlways(static_cast<T&>(*this), code);
  if (this->m_IsDebug) engine::Log::Info(this->name() + "LoadFail:" + code);
}

template <class T>
void KSADMgr<T>::OnADShow() {
  adevents::Show(static_cast<T&>(*this), "");
}
template <class T>
void KSADMgr<T>::OnADClicked() {
  adevents::Clicked(static_cast<T&>(*this), "");
}
template <class T>
void KSADMgr<T>::OnADSkip() {
  adevents::Skip(static_cast<T&>(*this), "");
}
template <class T>
void KSADMgr<T>::OnADComplete() {
  adevents::CompleteUnmarked(static_cast<T&>(*this), "");
}
template <class T>
void KSADMgr<T>::OnADClose() {
  adevents::Close(static_cast<T&>(*this), "ADVIDEO_CLOSE");
}

template class KSADMgr<KSFullScreenADMgr>;
template class KSADMgr<KSInterstitialADMgr>;
template class KSADMgr<KSRewardADMgr>;

namespace {
template <class T>
void DefineKS() {
  // T::kClassName is the registered name, and the callbacks are inherited from KSADMgr, so the
  // same list fits each class.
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
