#pragma once

#include <functional>
#include <vector>

// STAND-IN for the ad show policy: keeps the ad kinds asked for, and completes
// rewarded ads (kind 3) when told to.
class AdMgrHelper {
 public:
  static void ShowAD(int adKind, std::function<void()> success = nullptr);
  // Every kind asked for since the process started (emptied between tests).
  static const std::vector<int>& RequestedKinds();
  // When set, a rewarded ad completes at once; off after the test reset.
  static inline bool CompleteRewarded = false;
};
