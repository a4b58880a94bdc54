// STAND-IN: deleted by the ad show policy's own work.
#include "combat/seams/AdMgrHelper.h"

#include "engine/core/TestReset.h"

namespace {
std::vector<int> requested;
}  // namespace

void AdMgrHelper::ShowAD(int adKind, std::function<void()> success) {
  requested.push_back(adKind);
  (void)success;  // no ad is ever shown, so it never succeeds
}

const std::vector<int>& AdMgrHelper::RequestedKinds() { return requested; }

void RegisterAdMgrHelperTypes() {
  engine::RegisterReset([] { requested.clear(); });
}
