/*
 * Gives the Huawei managers their shared state and calls, leaving each class to supply its type,
 * style, bridge method names and bind flag as constants. The template reads those constants
 * through T, so a class passes itself as the argument. A manager is constructed with credentials
 * from Settings, may have them replaced by the setters, and must then be initialised before it
 * loads or shows. The bridge's answers come in through the callbacks.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ads/base/ADManagerBase.h"
#include "platform/ads/bridge/AndroidBridge.h"

// The Huawei network's four managers on "com.vemb.hwad.HuaweiADBridge": the
// same calls but for the names of the table each class gives, and no
// completed flag (the policy grants on the completion itself).
template <class T>
class HuaweiADMgr : public CADManager<T> {
 public:
  // Read from Settings at construction; SetAPPKEY must come before InitSDK to have a say in the
  // bind.
  std::string AppKey;
  // Owned by the manager and empty until InitSDK assigns it.
  std::unique_ptr<android::JavaClass> _plugin;

  HuaweiADMgr();
  EADStyle ADStyle() const override { return T::kStyle; }
  EADSDKType SDKType() const override { return T::kType; }
  void SetAPPKEY(const std::string& key) override { AppKey = key; }
  // Takes effect at the next ADLoad, which reads PosID afresh for its bridge call.
  void SetPOSID(const std::string& key) override { this->PosID = key; }
  void InitSDK() override;
  // The user id is ignored, for the reward video too.
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  bool HasCached() override;

  void LoadOk();
  void LoadFail(std::string code);
  void OnClose();
};

class HuaweiBannerADMgr : public HuaweiADMgr<HuaweiBannerADMgr> {
 public:
  static constexpr const char* kClassName = "HuaweiBannerADMgr";
  static constexpr EADSDKType kType = EADSDKType::HuaWeiBanner;
  static constexpr EADStyle kStyle = EADStyle::Banner;
  // Passed to the bridge after the app key: true for the banner and the interstitial, false for
  // the reward video and the splash.
  static constexpr bool kBindFlag = true;
  static constexpr const char* kLoad = "loadBanner";
  static constexpr const char* kShow = "showBanner";
  static constexpr const char* kCache = "hasBannerCache";
  // Joined between the manager's name and the code in the log line of a failed load.
  static constexpr const char* kFailText = "load Fail：";
};

class HuaweiInterstitialADMgr : public HuaweiADMgr<HuaweiInterstitialADMgr> {
 public:
  static constexpr const char* kClassName = "HuaweiInterstitialADMgr";
  static constexpr EADSDKType kType = EADSDKType::HuaWeiInter;
  static constexpr EADStyle kStyle = EADStyle::Interstitial;
  static constexpr bool kBindFlag = true;
  static constexpr const char* kLoad = "loadInterAd";
  static constexpr const char* kShow = "showInter";
  static constexpr const char* kCache = "hasInterstitialCache";
  static constexpr const char* kFailText = "load Fail：";
};

// The only one that reports its show, click and completion.
class HuaweiRewardADMgr : public HuaweiADMgr<HuaweiRewardADMgr> {
 public:
  static constexpr const char* kClassName = "HuaweiRewardADMgr";
  static constexpr EADSDKType kType = EADSDKType::HuaWeiReward;
  static constexpr EADStyle kStyle = EADStyle::RewardVideo;
  static constexpr bool kBindFlag = false;
  static constexpr const char* kLoad = "loadRewardAd";
  static constexpr const char* kShow = "showReward";
  static constexpr const char* kCache = "hasVideoCache";
  static constexpr const char* kFailText = "load Fail：";

  void OnShow();
  void OnClick();
  void OnComplete();
};

class HuaweiSplashADMgr : public HuaweiADMgr<HuaweiSplashADMgr> {
 public:
  static constexpr const char* kClassName = "HuaweiSplashADMgr";
  static constexpr EADSDKType kType = EADSDKType::HuaWeiSplash;
  static constexpr EADStyle kStyle = EADStyle::Splash;
  static constexpr bool kBindFlag = false;
  static constexpr const char* kLoad = "loadSplashAd";
  static constexpr const char* kShow = "showSplash";
  static constexpr const char* kCache = "hasSplashCache";
  static constexpr const char* kFailText = "load Fail:";  // the one with an ASCII colon
};
