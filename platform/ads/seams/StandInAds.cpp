// STAND-IN: deleted row by row by the networks' manager work.
#include "platform/ads/seams/StandInAds.h"

#include <map>

#include "engine/core/TestReset.h"
#include "platform/ads/network/StandInBridges.h"

namespace standin {

namespace {
// Pairs a manager with the function that knows its concrete type, so reports can be routed without
// templates.
struct Bound {
  engine::Ref<engine::Component> manager;
  Deliver deliver;
};
std::map<int, Bound>& Routes() {
  static std::map<int, Bound> routes;
  return routes;
}
}  // namespace

void Bind(engine::Component& manager, EADSDKType type, Deliver deliver) {
  // Binding a type again replaces its route, after which IsBound is false for the earlier manager.
  Routes()[static_cast<int>(type)] = {engine::Ref<engine::Component>(&manager), deliver};
}

bool IsBound(const engine::Component& manager, EADSDKType type) {
  auto it = Routes().find(static_cast<int>(type));
  // Compares addresses: another manager of the same type does not count as bound.
  return it != Routes().end() && it->second.manager.get() == &manager;
}

}  // namespace standin

void RegisterStandInAdsTypes() {
  // A report goes to the bridge classes first, and to the bound routes only if they decline it.
  DesktopAdNetwork::SetReporter([](EADSDKType type, DesktopAdNetwork::Report report, const std::string& message) {
    // The networks with their own managers answer through their bridge classes.
    if (standin_bridge::Deliver(type, report, message)) return;
    auto it = standin::Routes().find(static_cast<int>(type));
    if (it == standin::Routes().end()) return;
    // A report for a manager that no longer exists is dropped.
    if (engine::Component* manager = it->second.manager.get()) it->second.deliver(*manager, report, message);
  });
  engine::RegisterReset([] { standin::Routes().clear(); });
}
