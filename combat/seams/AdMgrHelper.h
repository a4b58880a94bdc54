#pragma once

#include <functional>
#include <vector>

// STAND-IN for the ad show policy: keeps the ad kinds asked for.
class AdMgrHelper {
 public:
  static void ShowAD(int adKind, std::function<void()> success = nullptr);
  // Every kind asked for since the process started (emptied between tests).
  static const std::vector<int>& RequestedKinds();
  // Scripted completion: while set, a rewarded video (kind 3) is watched to
  // the end at once and its success runs (off again at every test reset).
  static void SetRewardedCompletes(bool completes);
};
