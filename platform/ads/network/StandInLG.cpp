/*
 * Declares the LG bridge class, whose rewarded and full-screen methods act on DesktopAdNetwork and
 * whose reports return to one manager per ad type.
 */
#include "platform/ads/network/StandInBridges.h"

// The LG bridge class; the rewarded video's load carries the user id.
void RegisterStandInLGTypes() {
  using namespace standin_bridge;
  using T = EADSDKType;
  using S = EADStyle;
  // The index 2 picks the third argument of loadVideoAd as user id. Both show methods set
  // answersBool, so their caller learns whether an ad was shown.
  Declare(
      "com.quorvane.lgsdkbridge.LGSdkBridge",
      {
          {"enableDebug", Op::EnableDebug},
          {"bind", Op::Bind},
          {"loadVideoAd", Op::Load, T::LGReward, S::RewardVideo, 2},
          {"showVideoAd", Op::Show, T::LGReward, S::RewardVideo, -1, true},
          {"hasVideoCachedFinished", Op::Cache, T::LGReward},
          {"loadFullScreenAd", Op::Load, T::LGFullscreen, S::FullScreenVideo},
          {"showFullScreenAd", Op::Show, T::LGFullscreen, S::FullScreenVideo, -1, true},
          {"hasFullScreenCachedFinished", Op::Cache, T::LGFullscreen},
      },
      {
          {T::LGReward,
           {{"LGRewardADMgr", "OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADComplete", "OnADSkiped", "OnADClose"}}},
          {T::LGFullscreen,
           {{"LGFullscreenADMgr", "OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADComplete", "OnADSkiped",
             "OnADClose"}}},
      });
}
