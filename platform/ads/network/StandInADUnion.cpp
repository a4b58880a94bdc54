/*
 * Describes one Java bridge class to Declare in two tables. The first maps each method name to an
 * operation, an ad type and a style, so a call from the game acts on DesktopAdNetwork. The second
 * maps each ad type to the manager object and callback names that get the network's reports. Until
 * the function has run, reports of these types have no route.
 */
#include "platform/ads/network/StandInBridges.h"

// The ADUnion bridge class. Its banner's close and the videos' skips have no
// callback: those reports go nowhere (a skipped video simply never completes).
void RegisterStandInADUnionTypes() {
  using namespace standin_bridge;
  using T = EADSDKType;
  using S = EADStyle;
  // Receiver rows are positional: object, load ok, load fail, show, complete, skip, close. The
  // sixth string is empty in all three rows, so a Skip report posts nothing.
  Declare("com.vemb.adunion.AdUnionBridge",
          {
              {"enableDebug", Op::EnableDebug},
              {"bind", Op::Bind},
              {"adLoadBanner", Op::Load, T::ADUnionBanner, S::Banner},
              {"adShowBanner", Op::Show, T::ADUnionBanner, S::Banner},
              {"hasBannerCachedFinished", Op::Cache, T::ADUnionBanner},
              {"adLoadInterstitialAd", Op::Load, T::ADUnionInter, S::FullScreenVideo},
              {"adShowInterstitialAd", Op::Show, T::ADUnionInter, S::FullScreenVideo},
              {"hasInterstitialCachedFinished", Op::Cache, T::ADUnionInter},
              {"adLoadVideoAd", Op::Load, T::ADUnionVideo, S::RewardVideo},
              {"adShowVideoAd", Op::Show, T::ADUnionVideo, S::RewardVideo},
              {"hasVideoAdCachedFinished", Op::Cache, T::ADUnionVideo},
          },
          {
              {T::ADUnionBanner,
               {{"ADUnionBannerADMgr", "OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADComplete", "", "OnADClose"}}},
              {T::ADUnionInter,
               {{"ADUnionInterstitialADMgr", "AdInterstitialLoaded", "AdInterstitialLoadFailed", "AdInterstitialShow",
                 "AdInterstitialComplete", "", "AdInterstitialClosed"}}},
              {T::ADUnionVideo,
               {{"ADUnionVideoADMgr", "AdUnionVideoAdLoaded", "AdUnionVideoAdFailed", "AdUnionVideoAdShow",
                 "AdUnionVideoAdComplete", "", "AdUnionVideoAdClosed"}}},
          });
}
