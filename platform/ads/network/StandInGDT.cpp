#include "platform/ads/network/StandInBridges.h"

// The GDT bridge class. The interstitial and the full-screen video share its
// interstitial methods: their reports go to the interstitial manager, and to
// the full-screen one only where no interstitial manager exists.
void RegisterStandInGDTTypes() {
  using namespace standin_bridge;
  using T = EADSDKType;
  using S = EADStyle;
  const auto usual = [](const char* object, bool skips) {
    return Receiver{object,     "OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADComplete", skips ? "OnADSkip" : "",
                    "OnADClose"};
  };
  Declare("com.tiskel.gdtsdkbridge.GDTADBridge",
          {
              {"enableDebug", Op::EnableDebug},
              {"bind", Op::Bind},
              {"loadBanner", Op::Load, T::GDTBanner, S::Banner},
              {"showBanner", Op::Show, T::GDTBanner, S::Banner},
              {"closeBanner", Op::Close, T::GDTBanner},
              {"hasBannerCachedFinished", Op::Cache, T::GDTBanner},
              {"loadInter", Op::Load, T::GDTInter, S::Interstitial},
              {"showInter", Op::Show, T::GDTInter, S::Interstitial},
              {"hasInterCachedFinished", Op::Cache, T::GDTInter},
              {"loadRewardAd", Op::Load, T::GDTReward, S::RewardVideo, 1},
              {"showRewardAd", Op::Show, T::GDTReward, S::RewardVideo},
              {"hasCachedFinished", Op::Cache, T::GDTReward},
          },
          {
              {T::GDTBanner, {usual("GDTBannerADMgr", false)}},
              {T::GDTInter, {usual("GDTInterADMgr", false), usual("GDTFullScreenADMgr", false)}},
              {T::GDTReward, {usual("GDTRewardADMgr", true)}},
          });
}
