/*
 * Declares the Huawei bridge class for banner, interstitial, rewarded and splash ads. Each format
 * has a load, a show and a cache method that act on DesktopAdNetwork under one ad type, and a
 * callback row of that same type brings the reports back to its manager.
 */
#include "platform/ads/network/StandInBridges.h"

// The Huawei bridge class. "bind" is recorded with its third argument. Only
// the rewarded video reports its show and completion; no Huawei manager has
// a skip callback.
void RegisterStandInHuaweiTypes() {
  using namespace standin_bridge;
  using T = EADSDKType;
  using S = EADStyle;
  // The four managers share callback names such as LoadOk, so the object name alone decides who
  // gets the message. No load row sets userIdArg, so even the rewarded load passes an empty user
  // id.
  Declare("com.vemb.hwad.HuaweiADBridge",
          {
              {"enableDebug", Op::EnableDebug},
              {"bind", Op::Bind},
              {"loadBanner", Op::Load, T::HuaWeiBanner, S::Banner},
              {"showBanner", Op::Show, T::HuaWeiBanner, S::Banner},
              {"hasBannerCache", Op::Cache, T::HuaWeiBanner},
              {"loadInterAd", Op::Load, T::HuaWeiInter, S::Interstitial},
              {"showInter", Op::Show, T::HuaWeiInter, S::Interstitial},
              {"hasInterstitialCache", Op::Cache, T::HuaWeiInter},
              {"loadRewardAd", Op::Load, T::HuaWeiReward, S::RewardVideo},
              {"showReward", Op::Show, T::HuaWeiReward, S::RewardVideo},
              {"hasVideoCache", Op::Cache, T::HuaWeiReward},
              {"loadSplashAd", Op::Load, T::HuaWeiSplash, S::Splash},
              {"showSplash", Op::Show, T::HuaWeiSplash, S::Splash},
              {"hasSplashCache", Op::Cache, T::HuaWeiSplash},
          },
          {
              {T::HuaWeiBanner, {{"HuaweiBannerADMgr", "LoadOk", "LoadFail", "", "", "", "OnClose"}}},
              {T::HuaWeiInter, {{"HuaweiInterstitialADMgr", "LoadOk", "LoadFail", "", "", "", "OnClose"}}},
              {T::HuaWeiReward, {{"HuaweiRewardADMgr", "LoadOk", "LoadFail", "OnShow", "OnComplete", "", "OnClose"}}},
              {T::HuaWeiSplash, {{"HuaweiSplashADMgr", "LoadOk", "LoadFail", "", "", "", "OnClose"}}},
          });
}
