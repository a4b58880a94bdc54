/*
 * Declares one template with the common behaviour and five thin managers that fill it in. The
 * constants of each class steer the outgoing calls, while its public callbacks are one-line
 * forwards to the protected helpers, so the bridge can use different names for the same event. The
 * bridge handle is the link between the two halves of the outgoing path: InitSDK sets it and the
 * later calls go through it. No callback stores anything, so events pass on in the order the
 * bridge reports them.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ads/base/ADManagerBase.h"
#include "platform/ads/bridge/AndroidBridge.h"

// The XM network's five managers on "com.vemb.xiaomiad.XiaoMiADBridge". The
// bridge puts banners and native ads on the screen once loaded, so the
// policy only loads them; every show answers false; no completed flag.
template <class T>
class XMADMgr : public CADManager<T> {
 public:
  // Starts empty and has no fall-back from the settings here, so SetAPPKEY must come before
  // InitSDK for the bridge to receive a key.
  std::string AppKey;
  // Null until InitSDK has bound the bridge. The manager is the sole owner, which also makes it
  // impossible to copy.
  std::unique_ptr<android::JavaClass> _ttADJC;

  EADStyle ADStyle() const override { return T::kStyle; }
  EADSDKType SDKType() const override { return T::kType; }
  void SetAPPKEY(const std::string& key) override { AppKey = key; }
  // The position id is kept in the base class and read again at each load, so a change takes
  // effect with the next ADLoad.
  void SetPOSID(const std::string& key) override { this->PosID = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  bool HasCached() override;
  // The answer for types that name no cache method: false for each of them.
  bool HasCachedAll() override;

 protected:
  // What the callbacks of each class do, by kind.
  void LoadedOk();
  void LoadError(const std::string& code);
  void Shown();
  void Clicked();
  void Skipped();
  void Completed();
  void Closed();
  // The text in what is joined directly to the manager's name, so it has to bring its own
  // separator, as in "-XM Banner Show Fail".
  void ShowFailed(const char* what, const std::string& text);
};

class XMBannerADMgr : public XMADMgr<XMBannerADMgr> {
 public:
  static constexpr const char* kClassName = "XMBannerADMgr";
  static constexpr EADSDKType kType = EADSDKType::XMBanner;
  static constexpr EADStyle kStyle = EADStyle::Banner;
  static constexpr const char* kLoad = "LoadBannerAd";
  static constexpr const char* kShow = "ShowBannerAd";
  static constexpr const char* kCache = "";
  // Adds a log line at the end of InitSDK and nothing more; the bridge is still bound and the
  // manager can still load.
  static constexpr bool kInitNotSupported = true;

  // The callback names are also listed in RegisterXMADMgrsTypes, so renaming one means changing
  // that list too.
  void BannerLoadOk() { LoadedOk(); }
  void BannerLoadError(std::string code) { LoadError(code); }
  void BannerShow() { Shown(); }
  void BannerClick() { Clicked(); }
  void OnADSkip() { Skipped(); }
  void OnADComplete() { Completed(); }
  void BannerClose() { Closed(); }
  void BannerShowFail(std::string text) { ShowFailed("-XM Banner Show Fail", text); }
};

class XMInterstitialADMgr : public XMADMgr<XMInterstitialADMgr> {
 public:
  static constexpr const char* kClassName = "XMInterstitialADMgr";
  static constexpr EADSDKType kType = EADSDKType::XMInter;
  static constexpr EADStyle kStyle = EADStyle::Interstitial;
  static constexpr const char* kLoad = "LoadInter";
  static constexpr const char* kShow = "";
  static constexpr const char* kCache = "";
  static constexpr bool kInitNotSupported = true;

  void InterLoadOk() { LoadedOk(); }
  void InterLoadError(std::string code) { LoadError(code); }
  void InterShow() { Shown(); }
  void InterClicked() { Clicked(); }
  void InterSkipped() { Skipped(); }
  void InterVideoComplete() { Completed(); }
  void InterClosed() { Closed(); }
  void InterShowFail(std::string text) { ShowFailed("-XM Reward Show Fail", text); }
};

class XMVideoADMgr : public XMADMgr<XMVideoADMgr> {
 public:
  static constexpr const char* kClassName = "XMVideoADMgr";
  static constexpr EADSDKType kType = EADSDKType::XMReward;
  static constexpr EADStyle kStyle = EADStyle::RewardVideo;
  static constexpr const char* kLoad = "LoadReward";
  static constexpr const char* kShow = "ShowRewardAd";
  static constexpr const char* kCache = "hasVideoCache";
  static constexpr bool kInitNotSupported = false;

  void RewardAdLoadOk() { LoadedOk(); }
  void RewardAdLoadError(std::string code) { LoadError(code); }
  void RewardAdShow() { Shown(); }
  void RewardAdClick() { Clicked(); }
  void RewardAdSkipped() { Skipped(); }
  void RewardAdReward() { Completed(); }  // the reward is earned: the completion
  // Closing does not look back at whether the reward was earned; completion and close are separate
  // events, each raised when its callback arrives.
  void RewardAdClosed() { Closed(); }
  void RewardAdShowFail(std::string text) { ShowFailed("-XM Reward Show Fail", text); }
};

class XMNativeADMgr : public XMADMgr<XMNativeADMgr> {
 public:
  static constexpr const char* kClassName = "XMNativeADMgr";
  static constexpr EADSDKType kType = EADSDKType::XMNative;
  static constexpr EADStyle kStyle = EADStyle::Native;
  static constexpr const char* kLoad = "LoadNativeAd";
  static constexpr const char* kShow = "ShowNativeAD";
  static constexpr const char* kCache = "hasNativeCache";
  static constexpr bool kInitNotSupported = false;

  void LoadOk() { LoadedOk(); }
  // The qualifier is essential: a plain LoadError(code) would find this very method and call
  // itself without end.
  void LoadError(std::string code) { XMADMgr::LoadError(code); }
  void AdShow() { Shown(); }
  void AdClick() { Clicked(); }
  // Goes to the log only; a load failure reaches the listeners through LoadError, not through
  // here.
  void ADError(std::string text) { ShowFailed("-XM Reward Show Fail", text); }
};

// With no method that leads to LoadedOk, a splash ad can report that its load failed but not that
// it succeeded.
class XMSplashADMgr : public XMADMgr<XMSplashADMgr> {
 public:
  static constexpr const char* kClassName = "XMSplashADMgr";
  static constexpr EADSDKType kType = EADSDKType::XMSplash;
  static constexpr EADStyle kStyle = EADStyle::Splash;
  static constexpr const char* kLoad = "LoadSplash";
  static constexpr const char* kShow = "";
  static constexpr const char* kCache = "";
  static constexpr bool kInitNotSupported = false;

  void SplashLoadError(std::string code) { LoadError(code); }
  void SplashShow() { Shown(); }
  void SplashClicked() { Clicked(); }
  void SplashSkip() { Skipped(); }
  void SplashClose() { Closed(); }
};
