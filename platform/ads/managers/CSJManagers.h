/*
 * Declares five ad managers that reach the CSJ bridge through a handle of their own. Each keeps an
 * app key and one ad id, both empty until the setters run, so the order is setters, `InitSDK`,
 * `ADLoad`, `ADShow`. The overrides are the way out to the bridge, and the plain methods below
 * them are its way back in. The classes have no common CSJ base; what they share is in the source
 * file's helpers.
 */
#pragma once

#include <string>

#include "platform/ads/base/ADManagerBase.h"

// The CSJ network's managers, all on one bridge class.
namespace csj {
// Named once here for the binding helper; `inline` keeps it a single object however many sources
// include the header.
inline constexpr const char* kBridgeClass = "com.vemb.csjsdk.CSJAdBridge";
}  // namespace csj

// The rewarded video: the model every manager follows.
class CSJRewardADMgr : public CADManager<CSJRewardADMgr> {
 public:
  // Names the object that `Make` creates, and must match the class name, which is the manager
  // table's key.
  static constexpr const char* kClassName = "CSJRewardADMgr";
  // No fallback to the settings, unlike the ADUnion managers: without `SetAPPKEY` the bridge is
  // bound with an empty key.
  std::string APPID;
  // Read at each load, so a new value takes effect with the next `ADLoad` and needs no new
  // `InitSDK`.
  std::string ADUINTREWARD;
  std::string _userID = "user123";
  // Filled by `InitSDK`; the calls to the bridge go through it, so binding comes before loading.
  BridgeHandle _ttADJC;

  EADStyle ADStyle() const override { return EADStyle::RewardVideo; }
  EADSDKType SDKType() const override { return EADSDKType::CSJReward; }
  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void SetPOSID(const std::string& key) override { ADUINTREWARD = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  // The manager holds a single ad id, so both cache questions have the same answer.
  bool HasCached() override { return HasCachedAll(); }
  // Asks the bridge at each call, so the answer can change between two calls.
  bool HasCachedAll() override;

  // Called by the bridge, by name.
  void TTADVideoShow();
  void TTADVideoClose();
  void TTADVideoComplete();
  void TTADVideoSkip();
  // Code and message arrive joined in one string, which is passed on unsplit.
  void TTADLoadFail(std::string codeAndMessage);
  void TTADLoadOk();
  void TTADClicked();
};

// The full-screen video (402) and the new interstitial (405) share the
// bridge's full-screen methods.
class CSJFullscreenADMgr : public CADManager<CSJFullscreenADMgr> {
 public:
  static constexpr const char* kClassName = "CSJFullscreenADMgr";
  std::string APPID;
  // The one ad id of this manager, sent with `loadFullScreenAd`.
  std::string ADUINTFULL;
  std::string _userID = "user123";
  BridgeHandle _ttADJC;

  // Differs from 405, which is an `Interstitial` though it uses the same bridge methods: a search
  // by style tells the two apart.
  EADStyle ADStyle() const override { return EADStyle::FullScreenVideo; }
  EADSDKType SDKType() const override { return EADSDKType::CSJFullscreen; }
  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void SetPOSID(const std::string& key) override { ADUINTFULL = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override;

  void TTFullADVideoShow();
  void TTFullADVideoClose();
  void TTFullADVideoComplete();
  void TTFullADVideoSkip();
  // Takes the text because the bridge sends one; the method itself ignores it.
  void TTFullADLoadFail(std::string codeAndMessage);
  void TTFullADLoadOk();
  void TTFullADVideoClicked();
};

class CSJBannerADMgr : public CADManager<CSJBannerADMgr> {
 public:
  static constexpr const char* kClassName = "CSJBannerADMgr";
  std::string APPID;
  // The banner's unit id, set through `SetPOSID` and sent with `loadBanner`.
  std::string ADUINT;
  BridgeHandle _ttADJC;

  EADStyle ADStyle() const override { return EADStyle::Banner; }
  EADSDKType SDKType() const override { return EADSDKType::CSJBanner; }
  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void SetPOSID(const std::string& key) override { ADUINT = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  // Of the five managers, the banner alone overrides this.
  void ADClose() override;
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override;

  void OnADShow();
  void OnADClose();
  void OnADComplete();
  void OnADLoadFail(std::string codeAndMessage);
  void OnADLoadOk();
  void OnADClicked();
};

class CSJInterstitialADMgr : public CADManager<CSJInterstitialADMgr> {
 public:
  static constexpr const char* kClassName = "CSJInterstitialADMgr";
  std::string AppKey;
  // Hides the `PosID` inherited from the base, which the GAD managers use: this class's setter and
  // load work on this one.
  std::string PosID;
  BridgeHandle _ttADJC;

  EADStyle ADStyle() const override { return EADStyle::Interstitial; }
  EADSDKType SDKType() const override { return EADSDKType::CSJInterstitial; }
  void SetAPPKEY(const std::string& key) override { AppKey = key; }
  void SetPOSID(const std::string& key) override { PosID = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override;

  void TTInteractionShowed();
  void TTInteractionClosed();
  // Reports completion as soon as the ad is rendered, so completion can come before the close by
  // any length of time.
  void TTInteractionRenderSuccess();
  void TTInteractionLoadFail(std::string codeAndMessage);
  void TTInteractionLoadOk();
  void TTInteractionOnClicked();
};

class CSJNewInterstitialADMgr : public CADManager<CSJNewInterstitialADMgr> {
 public:
  static constexpr const char* kClassName = "CSJNewInterstitialADMgr";
  std::string AppKey;
  // Hides the base's field in the same way as in 404.
  std::string PosID;
  BridgeHandle _ttADJC;

  EADStyle ADStyle() const override { return EADStyle::Interstitial; }
  // The type separates this manager from 404, whose style is the same.
  EADSDKType SDKType() const override { return EADSDKType::CSJNewInterstitial; }
  void SetAPPKEY(const std::string& key) override { AppKey = key; }
  void SetPOSID(const std::string& key) override { PosID = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override;

  void TTNewInterADVideoShow();
  void TTNewInterADVideoClose();
  void TTNewInterADVideoComplete();
  // Has the same effect as the completion callback, apart from the log line.
  void TTNewInterADVideoSkip();
  void TTNewInterADLoadFail(std::string codeAndMessage);
  void TTNewInterADLoadOk();
  void TTNewInterADVideoClicked();
};
