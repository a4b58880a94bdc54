/*
 * Puts the load, show and cache operations of four ad managers in one template and lets the
 * managers differ through static constants. Each class passes itself as T, so the template reads
 * its type, style and bridge method names at compile time. Two classes depart from the common
 * path: the banner overrides Refuses, and the full-screen manager overrides InitSDK. Each manager
 * object holds its own keys, bridge handle and user id.
 */
#pragma once

#include <string>

#include "platform/ads/base/ADManagerBase.h"
#include "platform/config/Settings.h"

// The MetaAd network's managers, all on one bridge class. A show tests the
// cache itself and asks for a load when nothing is there.
namespace metaad {
inline constexpr const char* kBridgeClass = "com.vemb.metaad.MetaAdBridge";
}  // namespace metaad

// What the four share. T names its type, style, log name and bridge methods.
template <class T>
class MetaAdManager : public CADManager<T> {
 public:
  // Fall-backs from the settings; the document sets the values in use.
  std::string AppKey = Settings::AdCredential(T::kClassName, "AppKey");
  // T is still incomplete while this base is being instantiated, yet T::kClassName can be read
  // here because default member initialisers are compiled only with the constructor. The class
  // name is the lookup key, so changing kClassName also changes which settings entry is read.
  std::string PosID = Settings::AdCredential(T::kClassName, "PosID");
  BridgeHandle _plugin;
  std::string _userId = "user123";

  EADStyle ADStyle() const override { return T::kStyle; }
  EADSDKType SDKType() const override { return T::kType; }
  // Replaces the value read at construction without a check, so an empty key overwrites it too.
  void SetAPPKEY(const std::string& key) override { AppKey = key; }
  void SetPOSID(const std::string& key) override { PosID = key; }
  // These members have no body in the header, so the source file that defines them must
  // instantiate the template for each manager, or other files fail to link.
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  bool HasCached() override;

 protected:
  // The banner refuses once it has been closed five times.
  virtual bool Refuses() const { return false; }
};

class MetaAdBannerADMgr : public MetaAdManager<MetaAdBannerADMgr> {
 public:
  static constexpr const char* kClassName = "MetaAdBannerADMgr";
  static constexpr EADSDKType kType = EADSDKType::MetaAdBanner;
  static constexpr EADStyle kStyle = EADStyle::Banner;
  static constexpr const char* kLogName = "MetaAdBannerADMgr";
  // The bridge methods are named by plain strings, which the compiler cannot match against the
  // Java class. A rename has to be made on both sides.
  static constexpr const char* kLoad = "adLoadBannerAd";
  static constexpr const char* kShow = "adShowBannerAd";
  static constexpr const char* kCache = "hasBannerAdCachedFinished";
  static constexpr const char* kShowLog = " Meta BannerAd show";
  // The count belongs to the object, so a new manager starts again at zero.
  int closeCount = 0;

  void MetaAdBannerAdShow(std::string message);
  void MetaAdBannerAdClick(std::string placementId);
  void MetaAdBannerAdClosed();
  void MetaAdBannerAdShowFail(std::string codeAndMessage);

 protected:
  // With closeCount at 4 the answer is still false; at 5 it turns true.
  bool Refuses() const override { return closeCount > 4; }
};

class MetaAdFullscreenMgr : public MetaAdManager<MetaAdFullscreenMgr> {
 public:
  static constexpr const char* kClassName = "MetaAdFullscreenMgr";
  static constexpr EADSDKType kType = EADSDKType::MetaAdFull;
  static constexpr EADStyle kStyle = EADStyle::FullScreenVideo;
  static constexpr const char* kLogName = "MetaAdVideoADMgr";
  static constexpr const char* kLoad = "adLoadFullAd";
  static constexpr const char* kShow = "adShowFullAd";
  static constexpr const char* kCache = "hasFullAdCachedFinished";
  static constexpr const char* kShowLog = " loadAd";

  // Replaces the template's InitSDK for this class; the common sequence runs here only if the
  // override calls it.
  void InitSDK() override;
  void MetaFullAdInitResult(std::string error);
  void MetaAdFullAdLoaded(std::string message);
  void MetaAdFullAdShow(std::string message);
  void MetaAdFullAdClick(std::string placementId);
  void MetaAdFullAdClosed();
  void MetaAdVideoAdComplete(std::string placementId);
  void MetaAdFullAdSkip();
  void MetaAdFullAdFailed(std::string codeAndMessage);
};

class MetaAdInterstitialADMgr : public MetaAdManager<MetaAdInterstitialADMgr> {
 public:
  // All four classes define the same eight constants. A new manager needs them as well, since the
  // template finds them by name and a missing one stops the build where it is used.
  static constexpr const char* kClassName = "MetaAdInterstitialADMgr";
  static constexpr EADSDKType kType = EADSDKType::MetaAdInter;
  static constexpr EADStyle kStyle = EADStyle::Interstitial;
  static constexpr const char* kLogName = "MetaAdInterADMgr";
  static constexpr const char* kLoad = "adLoadInterAd";
  static constexpr const char* kShow = "adShowInterAd";
  static constexpr const char* kCache = "hasInterAdCachedFinished";
  static constexpr const char* kShowLog = " showAd";

  void MetaAdInterAdShow(std::string message);
  void MetaAdInterAdClick(std::string placementId);
  void MetaAdInterAdClosed();
  void MetaAdInterAdShowFail(std::string codeAndMessage);
};

class MetaAdVideoADMgr : public MetaAdManager<MetaAdVideoADMgr> {
 public:
  static constexpr const char* kClassName = "MetaAdVideoADMgr";
  static constexpr EADSDKType kType = EADSDKType::MetaAdVideo;
  static constexpr EADStyle kStyle = EADStyle::RewardVideo;
  static constexpr const char* kLogName = "MetaAdVideoADMgr";
  static constexpr const char* kLoad = "adLoadVideoAd";
  static constexpr const char* kShow = "adShowVideoAd";
  static constexpr const char* kCache = "hasVideoAdCachedFinished";
  static constexpr const char* kShowLog = " showAd";

  void MetaAdInitResult(std::string error);
  void MetaAdVideoAdLoaded(std::string message);
  void MetaAdVideoAdShow(std::string message);
  void MetaAdVideoAdClick(std::string placementId);
  void MetaAdVideoAdClosed();
  void MetaAdVideoAdComplete(std::string placementId);
  void MetaAdVideoAdSkiped(std::string placementId);
  void MetaAdVideoAdFailed(std::string codeAndMessage);
};
