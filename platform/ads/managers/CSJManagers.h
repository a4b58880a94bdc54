#pragma once

#include <string>

#include "platform/ads/base/ADManagerBase.h"

// The CSJ network's managers, all on one bridge class.
namespace csj {
inline constexpr const char* kBridgeClass = "com.vemb.csjsdk.CSJAdBridge";
}  // namespace csj

// The rewarded video: the model every manager follows.
class CSJRewardADMgr : public CADManager<CSJRewardADMgr> {
 public:
  static constexpr const char* kClassName = "CSJRewardADMgr";
  std::string APPID;
  std::string ADUINTREWARD;
  std::string _userID = "user123";
  BridgeHandle _ttADJC;

  EADStyle ADStyle() const override { return EADStyle::RewardVideo; }
  EADSDKType SDKType() const override { return EADSDKType::CSJReward; }
  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void SetPOSID(const std::string& key) override { ADUINTREWARD = key; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  bool HasCached() override { return HasCachedAll(); }
  bool HasCachedAll() override;

  // Called by the bridge, by name.
  void TTADVideoShow();
  void TTADVideoClose();
  void TTADVideoComplete();
  void TTADVideoSkip();
  void TTADLoadFail(std::string codeAndMessage);
  void TTADLoadOk();
  void TTADClicked();

 protected:
  void OnCreate() override;
};
