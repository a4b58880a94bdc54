/*
 * Holds the common part of the LG managers and the two classes that complete it. The template owns
 * the bridge handle, the show, the cache test and the callbacks, while each concrete class keeps
 * its own ad unit id and writes its own ADLoad, since the two loads take different arguments. Both
 * ids may be replaced through the setters: the app key counts at InitSDK, the ad unit id at the
 * next load.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ads/base/ADManagerBase.h"
#include "platform/ads/bridge/AndroidBridge.h"

// The LG network's two managers on "com.quorvane.lgsdkbridge.LGSdkBridge".
// No order-list token selects them: they load and reload as the document
// names them, and their events reach only the registry and its listener.
template <class T>
class LGADMgr : public CADManager<T> {
 public:
  std::string APPID;
  // Owned here and empty until InitSDK stores the bound bridge.
  std::unique_ptr<android::JavaClass> _lgADJC;

  EADStyle ADStyle() const override { return T::kStyle; }
  EADSDKType SDKType() const override { return T::kType; }
  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void InitSDK() override;
  bool ADShow() override;
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override;

  void OnADShow();
  void OnADClose();
  void OnADComplete();
  void OnADSkiped();
  void OnADLoadFail(std::string message);
  void OnADLoadOk();
  void OnADClicked();

 protected:
  // Protected, so the template serves only as the base of a concrete manager.
  LGADMgr();
};

class LGRewardADMgr : public LGADMgr<LGRewardADMgr> {
 public:
  static constexpr const char* kClassName = "LGRewardADMgr";
  static constexpr EADSDKType kType = EADSDKType::LGReward;
  static constexpr EADStyle kStyle = EADStyle::RewardVideo;
  static constexpr const char* kShow = "showVideoAd";
  static constexpr const char* kCache = "hasVideoCachedFinished";
  static constexpr const char* kShowLine = "LG Reward ADShow:";
  std::string ADUINTREWARD;

  LGRewardADMgr();
  // Overridden here because the template has no field for the ad unit id.
  void SetPOSID(const std::string& key) override { ADUINTREWARD = key; }
  void ADLoad(const std::string& userId, bool useCount) override;
};

class LGFullscreenADMgr : public LGADMgr<LGFullscreenADMgr> {
 public:
  static constexpr const char* kClassName = "LGFullscreenADMgr";
  static constexpr EADSDKType kType = EADSDKType::LGFullscreen;
  static constexpr EADStyle kStyle = EADStyle::FullScreenVideo;
  static constexpr const char* kShow = "showFullScreenAd";
  static constexpr const char* kCache = "hasFullScreenCachedFinished";
  static constexpr const char* kShowLine = "LG Full ADShow";
  std::string ADUINTFULL;

  LGFullscreenADMgr();
  void SetPOSID(const std::string& key) override { ADUINTFULL = key; }
  void ADLoad(const std::string& userId, bool useCount) override;
};
