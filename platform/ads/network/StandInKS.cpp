#include "platform/ads/network/StandInBridges.h"

// The KS bridge class: each load-and-show call opens the page at once, then
// the show, the completion (or skip) and the close come back.
void RegisterStandInKSTypes() {
  using namespace standin_bridge;
  using T = EADSDKType;
  using S = EADStyle;
  Declare(
      "com.vemb.kssdk.KSADBridge",
      {
          {"enableDebug", Op::EnableDebug},
          {"bind", Op::Bind},
          {"LoadRewardAd", Op::LoadAndShow, T::KSReward, S::RewardVideo},
          {"LoadInterAd", Op::LoadAndShow, T::KSInterstitial, S::Interstitial},
          {"LoadFullScreen", Op::LoadAndShow, T::KSFullScreen, S::FullScreenVideo},
          // Nothing waits in the cache: every ad is loaded as it is shown.
          {"hasCachedFinished", Op::Cache, T::None},
      },
      {
          {T::KSReward,
           {{"KSRewardADMgr", "OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADComplete", "OnADSkip", "OnADClose"}}},
          {T::KSInterstitial,
           {{"KSInterstitialADMgr", "OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADComplete", "OnADSkip",
             "OnADClose"}}},
          {T::KSFullScreen,
           {{"KSFullScreenADMgr", "OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADComplete", "OnADSkip", "OnADClose"}}},
      });
}
