/*
 * Declares the MetaAd bridge class with a load, show and cache method for each of four formats.
 * The calls act on DesktopAdNetwork under the format's ad type, and the callback row of that type
 * names the manager that gets the reports.
 */
#include "platform/ads/network/StandInBridges.h"

// The MetaAd bridge class. The banner and the interstitial have no load
// callbacks: a failed load reaches them as a failed show.
void RegisterStandInMetaAdTypes() {
  using namespace standin_bridge;
  using T = EADSDKType;
  using S = EADStyle;
  // The banner and interstitial rows leave the load-ok name empty and put a ShowFail callback in
  // the load-fail place. A successful load therefore posts nothing, and the manager learns of the
  // ad first by its show. The full-screen and video rows fill all six callbacks.
  Declare(
      "com.vemb.metaad.MetaAdBridge",
      {
          {"enableDebug", Op::EnableDebug},
          {"bind", Op::Bind},
          {"adLoadBannerAd", Op::Load, T::MetaAdBanner, S::Banner},
          {"adShowBannerAd", Op::Show, T::MetaAdBanner, S::Banner},
          {"hasBannerAdCachedFinished", Op::Cache, T::MetaAdBanner},
          {"adLoadFullAd", Op::Load, T::MetaAdFull, S::FullScreenVideo},
          {"adShowFullAd", Op::Show, T::MetaAdFull, S::FullScreenVideo},
          {"hasFullAdCachedFinished", Op::Cache, T::MetaAdFull},
          {"adLoadInterAd", Op::Load, T::MetaAdInter, S::Interstitial},
          {"adShowInterAd", Op::Show, T::MetaAdInter, S::Interstitial},
          {"hasInterAdCachedFinished", Op::Cache, T::MetaAdInter},
          {"adLoadVideoAd", Op::Load, T::MetaAdVideo, S::RewardVideo},
          {"adShowVideoAd", Op::Show, T::MetaAdVideo, S::RewardVideo},
          {"hasVideoAdCachedFinished", Op::Cache, T::MetaAdVideo},
      },
      {
          {T::MetaAdBanner,
           {{"MetaAdBannerADMgr", "", "MetaAdBannerAdShowFail", "MetaAdBannerAdShow", "", "", "MetaAdBannerAdClosed"}}},
          {T::MetaAdFull,
           {{"MetaAdFullscreenMgr", "MetaAdFullAdLoaded", "MetaAdFullAdFailed", "MetaAdFullAdShow",
             "MetaAdVideoAdComplete", "MetaAdFullAdSkip", "MetaAdFullAdClosed"}}},
          {T::MetaAdInter,
           {{"MetaAdInterstitialADMgr", "", "MetaAdInterAdShowFail", "MetaAdInterAdShow", "", "",
             "MetaAdInterAdClosed"}}},
          {T::MetaAdVideo,
           {{"MetaAdVideoADMgr", "MetaAdVideoAdLoaded", "MetaAdVideoAdFailed", "MetaAdVideoAdShow",
             "MetaAdVideoAdComplete", "MetaAdVideoAdSkiped", "MetaAdVideoAdClosed"}}},
      });
}
