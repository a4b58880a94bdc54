/*
 * Declares a banner, an interstitial and a rewarded-video manager that share one pattern: ids that
 * start from the settings and can be replaced by the setters, a bridge object filled by `InitSDK`,
 * overrides that send commands out, and plain methods that take the bridge's answers. Set the ids
 * before `InitSDK` and `ADLoad`, which read them.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ads/base/ADManagerBase.h"
#include "platform/ads/bridge/AndroidBridge.h"
#include "platform/config/Settings.h"

// The ADUnion network's three managers, all on "com.vemb.adunion.AdUnionBridge".
// Their ids fall back to the settings; the document sets the ones in use.

class ADUnionBannerADMgr : public CADManager<ADUnionBannerADMgr> {
 public:
  // Serves as the settings key below and as the object name in `Make`. It must equal the class
  // name, by which the manager table finds the class.
  static constexpr const char* kClassName = "ADUnionBannerADMgr";
  // Read from the settings while the object is constructed, so a usable value may exist before any
  // setter runs.
  std::string APPID = Settings::AdCredential(kClassName, "AppKey");
  // The id sent with `adLoadBanner`, though its name speaks of video.
  std::string VIDEO_POSID = Settings::AdCredential(kClassName, "PosID");
  // Owned by this manager and empty until `InitSDK` assigns it. A second `InitSDK` replaces and
  // frees the earlier one.
  std::unique_ptr<android::JavaClass> _plugin;

  EADStyle ADStyle() const override { return EADStyle::Banner; }
  EADSDKType SDKType() const override { return EADSDKType::ADUnionBanner; }
  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void SetPOSID(const std::string& key) override { VIDEO_POSID = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  // One banner id, so "one cached" and "all cached" are the same question.
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override;

  void OnADShow();
  void OnADClose();
  void OnADComplete();
  // The parameter lists are part of the contract with the caller by name: this one takes a text,
  // its siblings none.
  void OnADLoadFail(std::string message);
  void OnADLoadOk();
  void OnADClicked();
};

class ADUnionInterstitialADMgr : public CADManager<ADUnionInterstitialADMgr> {
 public:
  static constexpr const char* kClassName = "ADUnionInterstitialADMgr";
  std::string APPID = Settings::AdCredential(kClassName, "AppKey");
  std::string VIDEO_POSID = Settings::AdCredential(kClassName, "PosID");
  std::unique_ptr<android::JavaClass> _plugin;
  // Sent with each show. `ADLoad` doesn't store its own user here, so this default stays unless
  // someone sets the field.
  std::string _userId = "user123";

  // Not Interstitial: a style-filtered question for interstitials misses it.
  EADStyle ADStyle() const override { return EADStyle::FullScreenVideo; }
  EADSDKType SDKType() const override { return EADSDKType::ADUnionInter; }
  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void SetPOSID(const std::string& key) override { VIDEO_POSID = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  // Overrides the single question and leaves `HasCachedAll` to the base, the reverse of the
  // banner's split.
  bool HasCached() override;

  void AdUnionInitResult(std::string error);
  void AdInterstitialLoaded(std::string message);
  void AdInterstitialShow(std::string message);
  void AdInterstitialClick(std::string message);
  // Takes no text, unlike the other callbacks of this class.
  void AdInterstitialClosed();
  void AdInterstitialComplete(std::string placement);
  void AdInterstitialShowFail(std::string placement);
  void AdInterstitialLoadFailed(std::string message);
};

class ADUnionVideoADMgr : public CADManager<ADUnionVideoADMgr> {
 public:
  static constexpr const char* kClassName = "ADUnionVideoADMgr";
  std::string APPID = Settings::AdCredential(kClassName, "AppKey");
  std::string VIDEO_POSID = Settings::AdCredential(kClassName, "PosID");
  std::unique_ptr<android::JavaClass> _plugin;
  // Plays the same part as the interstitial's field: `ADShow` reads it and `ADLoad` leaves it
  // alone.
  std::string _userId = "user123";

  EADStyle ADStyle() const override { return EADStyle::RewardVideo; }
  EADSDKType SDKType() const override { return EADSDKType::ADUnionVideo; }
  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void SetPOSID(const std::string& key) override { VIDEO_POSID = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  bool HasCached() override;

  void AdUnionInitResult(std::string error);
  void AdUnionVideoAdLoaded(std::string message);
  void AdUnionVideoAdShow(std::string message);
  void AdUnionVideoAdClick(std::string placement);
  // No parameter here either; the other callbacks of this class take one string each.
  void AdUnionVideoAdClosed();
  void AdUnionVideoAdComplete(std::string placement);
  void AdUnionVideoAdShowFail(std::string placement);
  void AdUnionVideoAdFailed(std::string message);
};
