#include "platform/ads/RegisterPlatformAdsTypes.h"

#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterADManagersTypes();
void RegisterCSJManagersTypes();
void RegisterDesktopAdNetworkTypes();
void RegisterStandInBridgesTypes();
void RegisterStandInCSJTypes();
void RegisterAdMgrHelperTypes();
void RegisterADMgrTypes();
void RegisterADMgrListenerTypes();
void RegisterStandInAdsTypes();

void RegisterPlatformAdsTypes() {
  static const bool registered = [] {
    RegisterRunModelTypes();
    RegisterADManagersTypes();
    RegisterCSJManagersTypes();
    RegisterDesktopAdNetworkTypes();
    RegisterStandInBridgesTypes();
    RegisterStandInCSJTypes();
    RegisterAdMgrHelperTypes();
    RegisterADMgrTypes();
    RegisterADMgrListenerTypes();
    RegisterStandInAdsTypes();
    return true;
  }();
  (void)registered;
}
