// STAND-IN: deleted by the ad show policy's own work.
#include "combat/seams/AdMgrHelper.h"

#include "engine/core/TestReset.h"

namespace {
std::vector<int> requested;
}  // namespace

void AdMgrHelper::ShowAD(int adKind, std::function<void()> success) {
  if (requested.size() < 4096) requested.push_back(adKind);
  if (adKind == 3 && CompleteRewarded && success) success();
}

const std::vector<int>& AdMgrHelper::RequestedKinds() { return requested; }

void RegisterAdMgrHelperTypes() {
  engine::RegisterReset([] {
    requested.clear();
    AdMgrHelper::CompleteRewarded = false;
  });
}
