#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/base/AdTypes.h"

// The game's one way to ask for an ad: an interval per kind, the kind's
// network order from the configuration record, then a cached ad is shown or
// a load is asked for; the registry's events come back as the caller's
// callbacks, the rewarded-video grant and one analytics event per outcome.
// Kinds: 1 banner, 2 full-screen, 3 rewarded, 4 interstitial, 5 splash, 6 native.
class AdMgrHelper {
 public:
  using Call = std::function<void()>;

  static bool ShowAD(int type, Call successCall = nullptr, Call failCall = nullptr, Call showCall = nullptr,
                     Call closeCall = nullptr, Call skipCall = nullptr, Call onClick = nullptr);
  static void Init();

  static bool ShowADGeneral(int type);
  static bool Timewait(int type);
  static bool ShowBanner();
  static bool ShowFullScreen();
  static bool ShowReward();
  static bool ShowInterstitial();
  static bool ShowSplash();
  static bool ShowNative();

  static void OnAdComplete(EADSDKType type, const std::string& data);
  static void OnAdClose(EADSDKType type, const std::string& data);
  static void OnAdClicked(EADSDKType type, const std::string& data);
  static void OnAdSkiped(EADSDKType type, const std::string& data);
  static void OnAdShow(EADSDKType type, const std::string& data);
  static void OnAdLoadFail(EADSDKType type, const std::string& data);
  static void OnAdLoadOk(EADSDKType type, const std::string& data);
  static void HandleAdComplete(EADSDKType type, const std::string& data);
  static void HandleAdFail(EADSDKType type, const std::string& data);
  static void DottingReport(EADSDKType type, const std::string& action);
  static void SwitchAdHandle(int handle);

  static bool IsRewardType(EADSDKType type);
  static bool IsBannerType(EADSDKType type);
  static bool IsInterType(EADSDKType type);
  static bool IsFullScreenType(EADSDKType type);
  static bool IsNative(EADSDKType type);
  static bool IsSplashType(EADSDKType type);

  // The policy's clock: local seconds since 1970, 64-bit.
  static std::int64_t Clock();
  static bool hasInit();
  static bool closeBanner();
  static bool hadSwtichScene();
  static bool HasSuccessCall();

  // Every kind asked for since the process started (the latest 4096; emptied
  // between tests): what the forced-ad and reward callers asked.
  static const std::vector<int>& RequestedKinds();
};
