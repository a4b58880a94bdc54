/*
 * Declares the XM bridge class for banner, interstitial, rewarded, native and splash ads. Calls
 * act on DesktopAdNetwork by ad type, and reports of that type go to the manager in its callback
 * row. Banner and native loads differ from the others in that they also bring the ad up.
 */
#include "platform/ads/network/StandInBridges.h"

// The XM bridge class. Its banner and native loads put the ad on the screen
// once loaded, since the show policy never asks for them to be shown.
void RegisterStandInXMTypes() {
  using namespace standin_bridge;
  using T = EADSDKType;
  using S = EADStyle;
  // LoadShows makes Run pass true to the network's Load, where a plain Load passes false. The
  // native row ends in three empty names, so its completion, skip and close post nothing, and the
  // splash posts neither load ok nor completion.
  Declare("com.vemb.xiaomiad.XiaoMiADBridge",
          {
              {"Init", Op::Bind},
              {"LoadBannerAd", Op::LoadShows, T::XMBanner, S::Banner},
              {"ShowBannerAd", Op::Show, T::XMBanner, S::Banner},
              {"LoadInter", Op::Load, T::XMInter, S::Interstitial},
              {"LoadReward", Op::Load, T::XMReward, S::RewardVideo},
              {"ShowRewardAd", Op::Show, T::XMReward, S::RewardVideo},
              {"hasVideoCache", Op::Cache, T::XMReward},
              {"LoadNativeAd", Op::LoadShows, T::XMNative, S::Native},
              {"ShowNativeAD", Op::Show, T::XMNative, S::Native},
              {"hasNativeCache", Op::Cache, T::XMNative},
              {"LoadSplash", Op::Load, T::XMSplash, S::Splash},
          },
          {
              {T::XMBanner,
               {{"XMBannerADMgr", "BannerLoadOk", "BannerLoadError", "BannerShow", "OnADComplete", "OnADSkip",
                 "BannerClose"}}},
              {T::XMInter,
               {{"XMInterstitialADMgr", "InterLoadOk", "InterLoadError", "InterShow", "InterVideoComplete",
                 "InterSkipped", "InterClosed"}}},
              {T::XMReward,
               {{"XMVideoADMgr", "RewardAdLoadOk", "RewardAdLoadError", "RewardAdShow", "RewardAdReward",
                 "RewardAdSkipped", "RewardAdClosed"}}},
              {T::XMNative, {{"XMNativeADMgr", "LoadOk", "LoadError", "AdShow", "", "", ""}}},
              {T::XMSplash, {{"XMSplashADMgr", "", "SplashLoadError", "SplashShow", "", "SplashSkip", "SplashClose"}}},
          });
}
