// STAND-IN: deleted by the ad show policy's own work.
#include "combat/seams/AdMgrHelper.h"

#include "engine/core/TestReset.h"

namespace {
std::vector<int> requested;
bool rewardedCompletes = false;
}  // namespace

void AdMgrHelper::ShowAD(int adKind, std::function<void()> success) {
  requested.push_back(adKind);
  // No ad is ever shown: only a scripted rewarded video succeeds.
  if (adKind == 3 && rewardedCompletes && success) success();
}

const std::vector<int>& AdMgrHelper::RequestedKinds() { return requested; }
void AdMgrHelper::SetRewardedCompletes(bool completes) { rewardedCompletes = completes; }

void RegisterAdMgrHelperTypes() {
  engine::RegisterReset([] {
    requested.clear();
    rewardedCompletes = false;
  });
}
