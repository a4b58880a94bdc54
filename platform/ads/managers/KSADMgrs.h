#pragma once

#include <memory>
#include <string>

#include "platform/ads/base/ADManagerBase.h"
#include "platform/ads/bridge/AndroidBridge.h"

// The KS network's three managers on "com.vemb.kssdk.KSADBridge". Nothing is
// loaded ahead: a load only keeps the budget and a show loads and shows in
// one call, which the policy makes without a cache test.
template <class T>
class KSADMgr : public CADManager<T> {
 public:
  std::string AppKey;
  // The manager's own field, not the base's.
  std::string PosID;
  std::unique_ptr<android::JavaClass> _ttADJC;

  EADStyle ADStyle() const override { return T::kStyle; }
  EADSDKType SDKType() const override { return T::kType; }
  void SetAPPKEY(const std::string& key) override { AppKey = key; }
  void SetPOSID(const std::string& key) override { PosID = key; }
  void InitSDK() override;
  void ADLoad(const std::string&, bool useCount) override { this->LoadBudget(useCount); }
  bool ADShow() override;
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override;

  void OnADLoadOk();
  void OnADLoadFail(std::string code);
  void OnADShow();
  void OnADClicked();
  void OnADSkip();
  void OnADComplete();
  void OnADClose();
};

class KSFullScreenADMgr : public KSADMgr<KSFullScreenADMgr> {
 public:
  static constexpr const char* kClassName = "KSFullScreenADMgr";
  static constexpr EADSDKType kType = EADSDKType::KSFullScreen;
  static constexpr EADStyle kStyle = EADStyle::FullScreenVideo;
  static constexpr const char* kLoadAndShow = "LoadFullScreen";
};

class KSInterstitialADMgr : public KSADMgr<KSInterstitialADMgr> {
 public:
  static constexpr const char* kClassName = "KSInterstitialADMgr";
  static constexpr EADSDKType kType = EADSDKType::KSInterstitial;
  static constexpr EADStyle kStyle = EADStyle::Interstitial;
  static constexpr const char* kLoadAndShow = "LoadInterAd";
};

class KSRewardADMgr : public KSADMgr<KSRewardADMgr> {
 public:
  static constexpr const char* kClassName = "KSRewardADMgr";
  static constexpr EADSDKType kType = EADSDKType::KSReward;
  static constexpr EADStyle kStyle = EADStyle::RewardVideo;
  static constexpr const char* kLoadAndShow = "LoadRewardAd";
};
