/*
 * Drives GDT ads through a Java bridge, with the common work in one template and the differences
 * in constants of the class passed as T. InitSDK binds the bridge and keeps the handle, and the
 * load, show and cache calls then go through that handle with the method names T gives. Results
 * come back through the callbacks. The app key therefore has to be set before InitSDK, and the
 * position id before a load.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/ads/base/ADManagerBase.h"

// The GDT network's managers, all on one bridge class. They keep the name
// their object was made with and hand no completed video to the listener.
namespace gdt {
inline constexpr const char* kBridgeClass = "com.tiskel.gdtsdkbridge.GDTADBridge";
}  // namespace gdt

// What the four share: the bind, the guarded calls and the callbacks. T
// names its type, style and bridge methods.
template <class T>
class GDTADManager : public CADManager<T> {
 public:
  static constexpr bool kKeepsObjectName = true;
  std::string AppKey;
  std::string PosID;
  // Filled by InitSDK; ADLoad tests it and returns without a bridge call while it is empty.
  BridgeHandle _plugin;

  EADStyle ADStyle() const override { return T::kStyle; }
  EADSDKType SDKType() const override { return T::kType; }
  void SetAPPKEY(const std::string& key) override { AppKey = key; }
  void SetPOSID(const std::string& key) override { PosID = key; }

  void InitSDK() override {
    // AppKey is read here and not again, so a key set after the bind reaches the bridge only
    // through another InitSDK.
    _plugin = this->BindBridge({gdt::kBridgeClass,
                                DebugSwitch::Always,
                                {AppKey, std::string("TEST")},
                                "Can't find GDTADBridge",
                                {engine::LogLevel::Error, this->name() + " init error: "}});
  }
  void ADLoad(const std::string& userId, bool useCount) override {
    // The budget is asked first, so LoadBudget runs even when no bridge is bound.
    if (!this->LoadBudget(useCount) || !_plugin) return;
    std::vector<android::Value> args{PosID};
    // The reward manager sends {PosID, userId}, while the other three send {PosID} alone, so the
    // flag has to match the parameters of the Java method named by kLoad.
    if (T::kLoadPassesUser) args.emplace_back(userId);
    this->BridgeTell(_plugin, T::kLoad, std::move(args), {engine::LogLevel::Info, this->name() + " ADLoad Error: "});
  }
  bool ADShow() override {
    // The base step runs before the bridge call, and the value returned is that of the bridge call
    // alone.
    CADManager<T>::ADShow();
    return this->BridgeTell(_plugin, T::kShow, {}, {engine::LogLevel::Error, this->name() + " ADShow Error:"});
  }
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override {
    return this->BridgeAsk(_plugin, T::kCache, {engine::LogLevel::Error, this->name() + "[HasCachedAll] error: "});
  }

  // Called by the bridge, by name.
  void OnADShow();
  void OnADClose();
  void OnADComplete();
  void OnADLoadFail(std::string codeAndMessage);
  void OnADLoadOk();
  void OnADClicked();
};

class GDTBannerADMgr : public GDTADManager<GDTBannerADMgr> {
 public:
  static constexpr const char* kClassName = "GDTBannerADMgr";
  static constexpr EADSDKType kType = EADSDKType::GDTBanner;
  static constexpr EADStyle kStyle = EADStyle::Banner;
  // These names travel to the bridge as text, so a misspelt one compiles and shows up only when
  // the call is made.
  static constexpr const char* kLoad = "loadBanner";
  static constexpr const char* kShow = "showBanner";
  static constexpr const char* kCache = "hasBannerCachedFinished";
  static constexpr bool kLoadPassesUser = false;
  void ADClose() override;
};

// The full-screen video and the interstitial share the bridge's methods.
class GDTFullScreenADMgr : public GDTADManager<GDTFullScreenADMgr> {
 public:
  static constexpr const char* kClassName = "GDTFullScreenADMgr";
  static constexpr EADSDKType kType = EADSDKType::GDTFullScreen;
  static constexpr EADStyle kStyle = EADStyle::FullScreenVideo;
  static constexpr const char* kLoad = "loadInter";
  static constexpr const char* kShow = "showInter";
  static constexpr const char* kCache = "hasInterCachedFinished";
  static constexpr bool kLoadPassesUser = false;
};

class GDTInterADMgr : public GDTADManager<GDTInterADMgr> {
 public:
  static constexpr const char* kClassName = "GDTInterADMgr";
  static constexpr EADSDKType kType = EADSDKType::GDTInter;
  static constexpr EADStyle kStyle = EADStyle::Interstitial;
  static constexpr const char* kLoad = "loadInter";
  static constexpr const char* kShow = "showInter";
  static constexpr const char* kCache = "hasInterCachedFinished";
  static constexpr bool kLoadPassesUser = false;
};

class GDTRewardADMgr : public GDTADManager<GDTRewardADMgr> {
 public:
  static constexpr const char* kClassName = "GDTRewardADMgr";
  static constexpr EADSDKType kType = EADSDKType::GDTReward;
  static constexpr EADStyle kStyle = EADStyle::RewardVideo;
  static constexpr const char* kLoad = "loadRewardAd";
  static constexpr const char* kShow = "showRewardAd";
  static constexpr const char* kCache = "hasCachedFinished";
  static constexpr bool kLoadPassesUser = true;
  // Declared here and not in the template, so it is registered for this class alone.
  void OnADSkip();
};
