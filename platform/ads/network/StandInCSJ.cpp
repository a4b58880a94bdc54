/*
 * Declares the CSJ bridge class: what its reward, full-screen, banner and interstitial methods do
 * on DesktopAdNetwork, and which manager callbacks answer. Calls are matched by method name in the
 * first table, reports by ad type in the second. The load, show and cache rows of one format must
 * name the same type as its callback row, or the reports would miss their manager.
 */
#include "platform/ads/network/StandInBridges.h"

// The CSJ bridge class. The full-screen video and the new interstitial share
// its full-screen methods: their reports go to the full-screen manager, and
// to the new interstitial only where no full-screen manager exists.
void RegisterStandInCSJTypes() {
  using namespace standin_bridge;
  using T = EADSDKType;
  using S = EADStyle;
  // The 2 in loadAd is a zero-based index, so the user id is the third argument. The show rows
  // with "-1, true" spell out -1 only to reach answersBool, which makes them return whether the ad
  // was shown. A CSJFullscreen completion calls TTFullADVideoComplete if CSJFullscreenADMgr
  // exists, otherwise TTNewInterADVideoComplete.
  Declare("com.vemb.csjsdk.CSJAdBridge",
          {
              {"enableDebug", Op::EnableDebug},
              {"bind", Op::Bind},
              {"loadAd", Op::Load, T::CSJReward, S::RewardVideo, 2},
              {"showAd", Op::Show, T::CSJReward, S::RewardVideo, -1, true},
              {"hasCachedFinished", Op::Cache, T::CSJReward},
              {"loadFullScreenAd", Op::Load, T::CSJFullscreen, S::FullScreenVideo},
              {"showFullScreenAd", Op::Show, T::CSJFullscreen, S::FullScreenVideo, -1, true},
              {"hasFullScreenCachedFinished", Op::Cache, T::CSJFullscreen},
              {"loadBanner", Op::Load, T::CSJBanner, S::Banner},
              {"showBanner", Op::Show, T::CSJBanner, S::Banner},
              {"closeBanner", Op::Close, T::CSJBanner},
              {"hasBannerCachedFinished", Op::Cache, T::CSJBanner},
              {"loadInteraction", Op::Load, T::CSJInterstitial, S::Interstitial},
              {"showInteractionAd", Op::Show, T::CSJInterstitial, S::Interstitial},
              {"hasInteractionFinished", Op::Cache, T::CSJInterstitial},
          },
          {
              {T::CSJReward,
               {{"CSJRewardADMgr", "TTADLoadOk", "TTADLoadFail", "TTADVideoShow", "TTADVideoComplete", "TTADVideoSkip",
                 "TTADVideoClose"}}},
              {T::CSJFullscreen,
               {{"CSJFullscreenADMgr", "TTFullADLoadOk", "TTFullADLoadFail", "TTFullADVideoShow",
                 "TTFullADVideoComplete", "TTFullADVideoSkip", "TTFullADVideoClose"},
                {"CSJNewInterstitialADMgr", "TTNewInterADLoadOk", "TTNewInterADLoadFail", "TTNewInterADVideoShow",
                 "TTNewInterADVideoComplete", "TTNewInterADVideoSkip", "TTNewInterADVideoClose"}}},
              {T::CSJBanner, {{"CSJBannerADMgr", "OnADLoadOk", "OnADLoadFail", "OnADShow", "", "", "OnADClose"}}},
              {T::CSJInterstitial,
               {{"CSJInterstitialADMgr", "TTInteractionLoadOk", "TTInteractionLoadFail", "TTInteractionShowed",
                 "TTInteractionRenderSuccess", "", "TTInteractionClosed"}}},
          });
}
